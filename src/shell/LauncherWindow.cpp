#include "shell/LauncherWindow.h"

#include "platform/Version.h"

#include "platform/ClickableLabel.h"
#include "platform/Navigation.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/HelpLinks.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadex {

LauncherWindow::LauncherWindow(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("LauncherWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QLatin1String(ProgramTitle));
    buildControls();
    connectHandlers();
    resize(560, 480);
}

void LauncherWindow::buildControls() {
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    fraChoice = static_cast<QGroupBox*>(named(new QGroupBox(QStringLiteral("Select An Option")), "fraChoice"));
    cmdDictionary =
        static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("Dirav Urazevedoz")), "cmdDictionary"));
    cmdTutor = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("Dudar Uzozi")), "cmdTutor"));
    for (QPushButton* button : {cmdDictionary, cmdTutor}) {
        button->setMinimumHeight(56);
        QFont font = button->font();
        font.setPointSizeF(font.pointSizeF() * 1.25);
        font.setBold(true);
        button->setFont(font);
    }
    cmdDictionary->setToolTip(QStringLiteral("Look up tarot terms in the glossary"));
    cmdTutor->setToolTip(QStringLiteral("Memorize the cards, test yourself and keep your goals"));
    auto* choice = new QHBoxLayout(fraChoice);
    choice->addWidget(cmdDictionary);
    choice->addWidget(cmdTutor);

    Frame3 = static_cast<QGroupBox*>(named(new QGroupBox(QStringLiteral("Lumadex Reading Circle")), "Frame3"));
    Label61 = new ClickableLabel(QStringLiteral(
        "Talk tarot with other learners in the Lumadex Reading Circle, our discussion forum: share your spreads, "
        "ask about the cards that puzzle you and compare notes. Come and visit the Lumadex home page."));
    Label61->setObjectName(QStringLiteral("Label61"));
    Label14 = static_cast<QLabel*>(
        named(new QLabel(QStringLiteral("Learn the cards together, read with confidence.")), "Label14"));
    Label3 = static_cast<QLabel*>(named(new QLabel(QStringLiteral("Visit our web site now!")), "Label3"));
    QFont emphasis = Label14->font();
    emphasis.setItalic(true);
    Label14->setFont(emphasis);
    Label3->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* site = new QVBoxLayout(Frame3);
    site->addWidget(Label14);
    site->addWidget(Label61);
    site->addWidget(Label3);

    fraFullBrand = static_cast<QGroupBox*>(named(new QGroupBox, "fraFullBrand"));
    lblFullBrand = new ClickableLabel(QStringLiteral(
        "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully "
        "branded for your website. Click here for more details."));
    lblFullBrand->setObjectName(QStringLiteral("lblFullBrand"));
    auto* brand = new QVBoxLayout(fraFullBrand);
    brand->addWidget(lblFullBrand);

    // "&&" in the caption shows a single ampersand.
    lblCobrand = new ClickableLabel(QStringLiteral(
        "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's name &  "
        "link here. See \"Help\" for details.    Click Here for more info on co-branding."));
    lblCobrand->setObjectName(QStringLiteral("lblCobrand"));
    lblCobrand->setTextFormat(Qt::PlainText);
    for (ClickableLabel* link : {Label61, lblFullBrand, lblCobrand})
        link->setStyleSheet(QStringLiteral("color: #1d4f91;"));

    // A banner, so the first window says what the program is before asking anything.
    auto* banner = new QLabel(QStringLiteral("<div style='font-size:22pt; font-weight:600;'>Lumadex</div>"
                                             "<div style='font-size:10pt;'>Learn the tarot, one card at a time</div>"));
    banner->setObjectName(QStringLiteral("banner"));
    banner->setStyleSheet(QStringLiteral("QLabel#banner { color: #fdf6e3; padding: 14px 18px; border-radius: 6px;"
                                         " background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
                                         " stop:0 #3b2a5a, stop:1 #6b4f8f); }"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(banner);
    layout->addWidget(fraChoice);
    layout->addWidget(Frame3);
    layout->addWidget(fraFullBrand);
    layout->addWidget(lblCobrand);
    layout->addStretch(1);
}

void LauncherWindow::connectHandlers() {
    connect(cmdDictionary, &QPushButton::clicked, this, &LauncherWindow::cmdDictionary_Click);
    connect(cmdTutor, &QPushButton::clicked, this, &LauncherWindow::cmdTutor_Click);
    connect(Label61, &ClickableLabel::clicked, this, &LauncherWindow::Label61_Click);
    connect(lblCobrand, &ClickableLabel::clicked, this, &LauncherWindow::lblCobrand_Click);
    connect(lblFullBrand, &ClickableLabel::clicked, this, &LauncherWindow::lblFullBrand_Click);
}

void LauncherWindow::cmdDictionary_Click() {
    if (!QFileInfo::exists(ProgramFile(QStringLiteral("tarot.dll")))) {
        platform().messageBox(this,
                              QStringLiteral("Files Needed To Run Lumadex Is Missing\rPlease Reinstall Software."),
                              MsgIcon::Critical, MsgButtons::Ok);
        return;
    }
    if (navigation().openGlossary)
        navigation().openGlossary();
    closeForSwitch();
}

void LauncherWindow::cmdTutor_Click() {
    if (navigation().showTutor)
        navigation().showTutor();
    closeForSwitch();
}

void LauncherWindow::Label61_Click() {
    OpenHomePage();
}
void LauncherWindow::lblCobrand_Click() {
    OpenCoBrandPage();
}
void LauncherWindow::lblFullBrand_Click() {
    OpenFullBrandPage();
}

void LauncherWindow::closeForSwitch() {
    switching = true;
    close();
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Closing the launcher ends the program, unless it closes because the user moved to another window.
    if (!switching && navigation().endProgram)
        navigation().endProgram();
}

} // namespace lumadex
