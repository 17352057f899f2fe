#include "glossary/EntryBrowser.h"

#include "glossary/EntryScheme.h"
#include "glossary/GlossaryWebPage.h"
#include "glossary/core/EntryAddresses.h"
#include "glossary/core/GeneratedPages.h"
#include "platform/HelpLinks.h"
#include "platform/Platform.h"
#include "platform/ReaderName.h"
#include "platform/Version.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace lumadex {

EntryBrowser::EntryBrowser(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("entryBrowser"));
    setWindowTitle(QLatin1String(ProgramTitle));
    buildControls();
}

void EntryBrowser::buildControls() {
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    installEntrySchemeHandler(profile);
    m_view = new QWebEngineView;
    m_view->setObjectName(QStringLiteral("entryView"));
    SetReaderName(m_view, QStringLiteral("Glossary entry"));
    m_view->setPage(new GlossaryWebPage(profile, m_view));

    m_offlineNotice =
        new QLabel(QStringLiteral("You must be connected to the internet in order to use this software."));
    m_offlineNotice->setObjectName(QStringLiteral("offlineNotice"));
    m_offlineNotice->setAlignment(Qt::AlignCenter);
    m_offlineNotice->setWordWrap(true);
    m_offlineNotice->setMargin(24);
    QFont notice = m_offlineNotice->font();
    notice.setPointSizeF(notice.pointSizeF() * 1.2);
    m_offlineNotice->setFont(notice);
    m_offlineNotice->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_offlineNotice, 1);
}

void EntryBrowser::showFirstPage(const QString& link, const QString& searchText) {
    m_offlineNotice->hide();
    m_view->show();
    if (link.isEmpty())
        navigate(addressFromText(HomePageAddress()));
    else if (link == QLatin1String(SearchEngineAddress))
        writeSearchForm(searchText.trimmed());
    else
        navigate(addressFromText(link));
}

void EntryBrowser::showOfflineNotice() {
    m_view->hide();
    m_offlineNotice->show();
}

void EntryBrowser::writeSearchForm(const QString& searchText) {
    // The form and the search text go into the page as data (a JSON array), never as script text. The button is
    // pressed, but the form is not sent: the view goes to the search text at once, so the engine's answer would
    // never show, and the text need not leave the machine for nothing.
    const QByteArray arguments = QJsonDocument(QJsonArray{searchFormPage(), searchText}).toJson(QJsonDocument::Compact);
    const QString script =
        QStringLiteral("(function (form, term) {"
                       "  if (!document.body) return;"
                       "  document.body.innerHTML = form;"
                       "  var named = function (name) {"
                       "    return Array.prototype.find.call(document.body.querySelectorAll('[name]'),"
                       "      function (e) { return e.getAttribute('name').toLowerCase() === name; });"
                       "  };"
                       "  var q = named('q'); if (q) q.value = term;"
                       "  var sa = named('sa');"
                       "  if (sa && sa.form) sa.form.addEventListener('submit', function (e) { e.preventDefault(); });"
                       "  if (sa) sa.click();"
                       "}).apply(null, %1);")
            .arg(QString::fromUtf8(arguments));
    const QPointer<EntryBrowser> self(this);
    m_view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [self, searchText](const QVariant&) {
        if (self)
            self->navigate(addressFromText(searchText));
    });
}

void EntryBrowser::navigate(const QUrl& address) {
    // A term's link to the web opens in the user's browser, as a link in a page does.
    if (isWebAddress(address)) {
        if (platform().openUrl)
            platform().openUrl(address);
        return;
    }
    // javascript: addresses given to the view directly would run without asking the page: check them here too.
    m_view->setUrl(GlossaryWebPage::allows(address) ? address : refusedPageAddress(address));
}

bool EntryBrowser::focusNextPrevChild(bool next) {
    // The page asks this when Tab leaves it. The browser's own window, which would answer next, keeps Tab among its
    // controls as any subwindow of a QMdiArea does, so the focus would go straight back into the page: whoever holds
    // the browser moves it on instead.
    emit focusPassedOn(next);
    return true;
}

void EntryBrowser::goBack() {
    m_view->back();
}

void EntryBrowser::goForward() {
    m_view->forward();
}

void EntryBrowser::reload() {
    m_view->reload();
}

void EntryBrowser::stopLoading() {
    m_view->stop();
}

} // namespace lumadex
