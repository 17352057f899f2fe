/*
 * Builds the launcher window as one column: a styled banner, a group with the two large choice
 * buttons, a group with the reading-circle link, a group with the full-branding offer, and the
 * co-branding link. buildControls calls the three build methods in layout order, and each one
 * makes its own group box and fills the members that later steps use. connectHandlers must run
 * after them, because it connects those members. A glossary click goes through openGlossary, which
 * checks for a file before emitting glossaryRequested; a tutor click is passed on as
 * tutorRequested. The window deletes itself when closed and hands its geometry to
 * RememberWindowGeometry under the key "launcher".
 */
#include "shell/LauncherWindow.h"

#include "platform/ClickableLabel.h"
#include "platform/HelpLinks.h"
#include "platform/MinimumSize.h"
#include "platform/WindowGeometry.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Version.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadex {

namespace {

// Sets the object name and returns the same pointer, so a widget can be made, named and stored in
// one expression; the names let style sheets and tests find each widget, as the QLabel#banner
// selector does.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

LauncherWindow::LauncherWindow(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("LauncherWindow"));
    // With WA_DeleteOnClose the window is deleted after it closes, so anyone who keeps it must
    // track it with a guarded pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QLatin1String(ProgramTitle));
    buildControls();
    connectHandlers();
    KeepMinimumHeightForWidth(this);
    RememberWindowGeometry(this, QStringLiteral("launcher"), QSize(560, 480));
}

void LauncherWindow::buildControls() {
    // A banner, so the first window says what the program is before asking anything.
    auto* banner = named(new QLabel(QStringLiteral("<div style='font-size:22pt; font-weight:600;'>Lumadex</div>"
                                                   "<div style='font-size:10pt;'>Learn the tarot, one card at a "
                                                   "time</div>")),
                         "banner");
    // The selector names the object, so this style applies only to the widget called banner.
    banner->setStyleSheet(QStringLiteral("QLabel#banner { color: #fdf6e3; padding: 14px 18px; border-radius: 6px;"
                                         " background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
                                         " stop:0 #3b2a5a, stop:1 #6b4f8f); }"));

    // Plain text: the ampersand in the caption is shown as written.
    m_coBrandLink = named(new ClickableLabel(QStringLiteral(
                              "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
                              "your site's name &  link here. See \"Help\" for details.    Click Here for more info "
                              "on co-branding.")),
                          "coBrandLink");
    m_coBrandLink->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(banner);
    layout->addWidget(buildChoice());
    layout->addWidget(buildReadingCircle());
    layout->addWidget(buildFullBrandOffer());
    layout->addWidget(m_coBrandLink);
    layout->addStretch(1);
    // These styles are set only after the layout is built, because two of the three links are made
    // inside the build methods called just above.
    for (ClickableLabel* link : {m_readingCircleLink, m_fullBrandLink, m_coBrandLink})
        link->setStyleSheet(QStringLiteral("color: #1d4f91;"));
    // Tab goes top to bottom, the two choices first; the co-brand link was made before them.
    const QList<QWidget*> readingOrder{m_glossaryButton, m_tutorButton, m_readingCircleLink, m_fullBrandLink,
                                       m_coBrandLink};
    // Each step chains the previous widget to the next: five widgets give four setTabOrder calls,
    // from glossary to tutor to reading circle to full brand to co-brand.
    for (qsizetype i = 1; i < readingOrder.size(); ++i)
        QWidget::setTabOrder(readingOrder[i - 1], readingOrder[i]);
}

QGroupBox* LauncherWindow::buildChoice() {
    m_choice = named(new QGroupBox(QStringLiteral("Select An Option")), "choice");
    // In each caption the ampersand marks the letter that presses the button together with Alt;
    // the captions stand as written.
    m_glossaryButton = named(new QPushButton(QStringLiteral("Dirav &Urazevedoz")), "glossaryButton");
    m_tutorButton = named(new QPushButton(QStringLiteral("&Dudar Uzozi")), "tutorButton");
    for (QPushButton* button : {m_glossaryButton, m_tutorButton}) {
        // Both buttons get a height of 56 and a bold font 1.25 times the default: a 10-point
        // default gives 12.5 points.
        button->setMinimumHeight(56);
        QFont font = button->font();
        font.setPointSizeF(font.pointSizeF() * 1.25);
        font.setBold(true);
        button->setFont(font);
    }
    m_glossaryButton->setToolTip(QStringLiteral("Look up tarot terms in the glossary"));
    m_tutorButton->setToolTip(QStringLiteral("Memorize the cards, test yourself and keep your goals"));
    // Giving the group box to the layout makes it the box's layout, so the buttons become children
    // of the group.
    auto* row = new QHBoxLayout(m_choice);
    row->addWidget(m_glossaryButton);
    row->addWidget(m_tutorButton);
    return m_choice;
}

QGroupBox* LauncherWindow::buildReadingCircle() {
    m_readingCircle = named(new QGroupBox(QStringLiteral("Lumadex Reading Circle")), "readingCircle");
    m_motto = named(new QLabel(QStringLiteral("Learn the cards together, read with confidence.")), "motto");
    QFont emphasis = m_motto->font();
    emphasis.setItalic(true);
    m_motto->setFont(emphasis);
    m_readingCircleLink = named(new ClickableLabel(QStringLiteral(
                                    "Talk tarot with other learners in the Lumadex Reading Circle, our discussion "
                                    "forum: share your spreads, ask about the cards that puzzle you and compare "
                                    "notes. Come and visit the Lumadex home page.")),
                                "readingCircleLink");
    m_visitPrompt = named(new QLabel(QStringLiteral("Visit our web site now!")), "visitPrompt");
    m_visitPrompt->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* column = new QVBoxLayout(m_readingCircle);
    column->addWidget(m_motto);
    column->addWidget(m_readingCircleLink);
    column->addWidget(m_visitPrompt);
    return m_readingCircle;
}

QGroupBox* LauncherWindow::buildFullBrandOffer() {
    // This group has no title; it only draws a frame around the offer.
    m_fullBrandOffer = named(new QGroupBox, "fullBrandOffer");
    m_fullBrandLink = named(new ClickableLabel(QStringLiteral(
                                "Home Business Opportunity. Start your own Internet business and make money online. "
                                "Get this software fully branded for your website. Click here for more details.")),
                            "fullBrandLink");
    auto* column = new QVBoxLayout(m_fullBrandOffer);
    column->addWidget(m_fullBrandLink);
    return m_fullBrandOffer;
}

void LauncherWindow::connectHandlers() {
    // The glossary click goes to openGlossary rather than straight to the signal, so the file
    // check runs first; the tutor click is forwarded with no check.
    connect(m_glossaryButton, &QPushButton::clicked, this, &LauncherWindow::openGlossary);
    connect(m_tutorButton, &QPushButton::clicked, this, &LauncherWindow::tutorRequested);
    connect(m_readingCircleLink, &ClickableLabel::clicked, this, OpenHomePage);
    connect(m_coBrandLink, &ClickableLabel::clicked, this, OpenCoBrandPage);
    connect(m_fullBrandLink, &ClickableLabel::clicked, this, OpenFullBrandPage);
}

void LauncherWindow::openGlossary() {
    // When this file is missing from the program folder, a critical message is shown and no signal
    // is emitted, so the launcher stays as it is.
    if (!QFileInfo::exists(ProgramFile(QStringLiteral("tarot.dll")))) {
        platform().messageBox(this,
                              QStringLiteral("Files Needed To Run Lumadex Is Missing\rPlease Reinstall Software."),
                              MsgIcon::Critical, MsgButtons::Ok);
        return;
    }
    emit glossaryRequested();
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
    // The close is accepted, and closed is emitted on every close, whether the user closes the
    // window or the program does; the receiver tells these apart.
    event->accept();
    emit closed();
}

} // namespace lumadex
