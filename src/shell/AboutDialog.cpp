#include "shell/AboutDialog.h"

#include "platform/Version.h"

#include "platform/ClickableLabel.h"
#include "platform/HelpLinks.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadex {

AboutDialog::AboutDialog(QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QLatin1String(ProgramTitle));
    setModal(true);
    buildControls();
    connectHandlers();
}

void AboutDialog::buildControls() {
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        return l;
    };
    Picture1 = label("Picture1", QString());
    Picture1->setPixmap(QApplication::windowIcon().pixmap(72, 72));
    Picture1->setFixedSize(80, 80);
    Picture1->setAlignment(Qt::AlignCenter);
    Label2 = label("Label2", QLatin1String(ProgramTitle));
    QFont title = Label2->font();
    title.setPointSizeF(title.pointSizeF() * 1.6);
    title.setBold(true);
    Label2->setFont(title);
    Label1 =
        label("Label1",
              QStringLiteral("Lumadex is a combination of tarot learning and tarot dictionary softwares This unique "
                             "tarot learning software helps users and beginners understand the basics of tarot card "
                             "reading with a-learn-and-then-test your skills option and a reference tarot "
                             "dictionary. This program uses the Rider Waite Deck. The program also includes a Goal "
                             "Reminder which helps the user set goals that he intends to accomplish and keep "
                             "reminding him about them. "));
    Label3 =
        label("Label3", QStringLiteral("Home Business Opportunity. Start your own Internet business and make money "
                                       "online. Get this software fully branded for your website."));
    lblCobrand = new ClickableLabel(QStringLiteral("Click here for more details."), this);
    lblCobrand->setObjectName(QStringLiteral("lblCobrand"));
    lblHomePage = new ClickableLabel(QStringLiteral("Click here to visit ") + HomePageAddress(), this);
    lblHomePage->setObjectName(QStringLiteral("lblHomePage"));
    for (ClickableLabel* link : {lblCobrand, lblHomePage}) {
        link->setTextFormat(Qt::PlainText);
        link->setStyleSheet(QStringLiteral("color: #1d4f91; text-decoration: underline;"));
    }
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(90);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(14);
    heading->addWidget(Picture1);
    heading->addWidget(Label2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(10);
    layout->addLayout(heading);
    layout->addWidget(Label1);
    layout->addSpacing(4);
    layout->addWidget(Label3);
    layout->addWidget(lblCobrand);
    layout->addWidget(Line1);
    layout->addWidget(lblHomePage);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    Label1->setMinimumWidth(440);
}

void AboutDialog::connectHandlers() {
    connect(lblCobrand, &ClickableLabel::clicked, this, &AboutDialog::lblCobrand_Click);
    connect(lblHomePage, &ClickableLabel::clicked, this, &AboutDialog::lblHomePage_Click);
    connect(cmdOK, &QPushButton::clicked, this, &AboutDialog::cmdOK_Click);
}

void AboutDialog::lblCobrand_Click() {
    OpenFullBrandPage();
}

void AboutDialog::lblHomePage_Click() {
    OpenHomePage();
}

void AboutDialog::cmdOK_Click() {
    accept();
}

void ShowAbout(QWidget* owner) {
    AboutDialog box(owner);
    box.exec();
}

} // namespace lumadex
