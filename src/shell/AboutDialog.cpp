/*
 * Builds and shows the modal About box: a heading with the application's window icon and the
 * program title, the description and the branding offer as wrapping plain-text labels, two
 * clickable links, a rule and an OK button. The constructor builds the controls before wiring
 * them, because connectHandlers uses the members that buildControls fills in. It calls
 * KeepMinimumHeightForWidth only after the layout holds every control. ShowAbout makes one box on
 * the stack and runs it to its end, so the box is gone when ShowAbout returns.
 */
#include "shell/AboutDialog.h"

#include "platform/ClickableLabel.h"
#include "platform/HelpLinks.h"
#include "platform/MinimumSize.h"
#include "platform/Version.h"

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
    KeepMinimumHeightForWidth(this);
}

void AboutDialog::buildControls() {
    // Each label is a child of the dialog, so Qt deletes it with the box. Plain text shows
    // markup-like characters as written, and word wrap lets the long texts fold to the dialog's
    // width.
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        return l;
    };
    m_programIcon = label("programIcon", QString());
    // The icon is asked for at no more than 72 by 72 pixels and centred in a fixed 80 by 80 label,
    // so the heading keeps one height whatever size of pixmap the icon gives.
    m_programIcon->setPixmap(QApplication::windowIcon().pixmap(72, 72));
    m_programIcon->setFixedSize(80, 80);
    m_programIcon->setAlignment(Qt::AlignCenter);
    m_title = label("title", QLatin1String(ProgramTitle));
    QFont title = m_title->font();
    // Scaling the label's own font keeps the title in proportion to the user's font: a 10-point
    // default gives a 16-point bold title.
    title.setPointSizeF(title.pointSizeF() * 1.6);
    title.setBold(true);
    m_title->setFont(title);
    m_description =
        label("description",
              QStringLiteral("Lumadex is a combination of tarot learning and tarot dictionary softwares This unique "
                             "tarot learning software helps users and beginners understand the basics of tarot card "
                             "reading with a-learn-and-then-test your skills option and a reference tarot "
                             "dictionary. This program uses the Rider Waite Deck. The program also includes a Goal "
                             "Reminder which helps the user set goals that he intends to accomplish and keep "
                             "reminding him about them. "));
    m_brandingOffer = label("brandingOffer",
                            QStringLiteral("Home Business Opportunity. Start your own Internet business and make money "
                                           "online. Get this software fully branded for your website."));
    m_fullBrandLink = new ClickableLabel(QStringLiteral("Click here for more details."), this);
    m_fullBrandLink->setObjectName(QStringLiteral("fullBrandLink"));
    m_homePageLink = new ClickableLabel(QStringLiteral("Click here to visit ") + HomePageAddress(), this);
    m_homePageLink->setObjectName(QStringLiteral("homePageLink"));
    for (ClickableLabel* link : {m_fullBrandLink, m_homePageLink}) {
        link->setTextFormat(Qt::PlainText);
        link->setStyleSheet(QStringLiteral("color: #1d4f91; text-decoration: underline;"));
    }
    m_rule = new QFrame(this);
    m_rule->setObjectName(QStringLiteral("rule"));
    m_rule->setFrameShape(QFrame::HLine);
    m_rule->setFrameShadow(QFrame::Sunken);
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    m_okButton->setMinimumWidth(90);
    // The links come first in reading order; Enter still closes the box as it opens.
    m_okButton->setFocus();

    auto* heading = new QHBoxLayout;
    heading->setSpacing(14);
    heading->addWidget(m_programIcon);
    heading->addWidget(m_title, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    // Giving the dialog to the vertical layout makes it the dialog's layout; the heading and
    // button rows join it through addLayout.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(10);
    layout->addLayout(heading);
    layout->addWidget(m_description);
    layout->addSpacing(4);
    layout->addWidget(m_brandingOffer);
    layout->addWidget(m_fullBrandLink);
    layout->addWidget(m_rule);
    layout->addWidget(m_homePageLink);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    // This minimum width sets the narrowest the dialog can be; with word wrap on, the height then
    // follows from the width.
    m_description->setMinimumWidth(440);
}

void AboutDialog::connectHandlers() {
    // The offer below the description leads to the full branding page, not the co-branding one.
    connect(m_fullBrandLink, &ClickableLabel::clicked, this, OpenFullBrandPage);
    connect(m_homePageLink, &ClickableLabel::clicked, this, OpenHomePage);
    // OK accepts the box, so exec() in ShowAbout returns Accepted; Escape or the title bar's close
    // button reject it instead.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ShowAbout(QWidget* owner) {
    // exec() blocks in a local event loop until the box is closed, and the box and its children
    // are destroyed when this function returns.
    AboutDialog box(owner);
    box.exec();
}

} // namespace lumadex
