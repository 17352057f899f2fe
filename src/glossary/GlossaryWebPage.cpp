#include "glossary/GlossaryWebPage.h"

#include "glossary/ShippedFiles.h"
#include "glossary/core/EntryAddresses.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace lumadex {

namespace {

QString helpFolder() {
    return shippedEntrySources().helpFolder;
}

// The engine itself drops a page's links to javascript:, data:, file: or unknown kinds of address without a word.
// This script of ours (in its own world, so the pages' ban on scripts does not touch it) turns such a click into
// the page that says what was not opened. The view's own check (acceptNavigationRequest) stays the gate.
QWebEngineScript linkGuard() {
    const QFileInfo folder(helpFolder());
    const QString real =
        folder.canonicalFilePath().isEmpty() ? QDir::cleanPath(folder.absoluteFilePath()) : folder.canonicalFilePath();
    const QString help = QUrl::fromLocalFile(real).toString() + QLatin1Char('/');
    const QString refused = QLatin1String(RefusedAddress) + QStringLiteral("?address=");
    const QByteArray arguments = QJsonDocument(QJsonArray{help, refused}).toJson(QJsonDocument::Compact);
    QWebEngineScript script;
    script.setName(QStringLiteral("lumadex-link-guard"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(
        QStringLiteral(
            "(function (help, refused) {"
            "  document.addEventListener('click', function (event) {"
            "    var link = event.target && event.target.closest ? event.target.closest('a[href]') : null;"
            "    if (!link) return;"
            "    var address = link.href, scheme = address.split(':')[0].toLowerCase();"
            "    if (scheme === 'lumadex' || scheme === 'http' || scheme === 'https') return;"
            "    if (scheme === 'file' && address.indexOf(help) === 0 && address.indexOf('/../') < 0) return;"
            "    event.preventDefault();"
            "    event.stopPropagation();"
            "    window.location.href = refused + encodeURIComponent(link.getAttribute('href'));"
            "  }, true);"
            "}).apply(null, %1);")
            .arg(QString::fromUtf8(arguments)));
    return script;
}

} // namespace

GlossaryWebPage::GlossaryWebPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {
    // Never hand an address of an unknown kind (mailto:, ftp:...) to another program.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    scripts().insert(linkGuard());
}

bool GlossaryWebPage::allows(const QUrl& url) {
    return isAllowedAddress(url, helpFolder());
}

bool GlossaryWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    // Entry pages are strangers' data. The web is never shown here: a click on a link to it opens the user's browser,
    // and nothing else (a refresh, a frame, a form) leaves for it.
    if (isWebAddress(url)) {
        if (type == NavigationTypeLinkClicked && isMainFrame && platform().openUrl)
            platform().openUrl(url);
        return false;
    }
    // No page takes the view anywhere by itself: a refresh stays on the page that asked for it.
    if (type == NavigationTypeRedirect)
        return false;
    if (allows(url))
        return true;
    // A frame inside a page is simply left empty; the page itself is replaced by the explanation.
    if (isMainFrame) {
        const QUrl explanation = refusedPageAddress(url);
        QTimer::singleShot(0, this, [this, explanation] { setUrl(explanation); });
    }
    return false;
}

QWebEnginePage* GlossaryWebPage::createWindow(WebWindowType) {
    // Links meant for a new window open in the one view the glossary has.
    return this;
}

} // namespace lumadex
