#pragma once

#include <QUrl>
#include <QWebEnginePage>

namespace lumadex {

// What the glossary's web view may open: its own lumadex: pages, web pages (http, https) and the help pages that
// ship in ProgramFolder/help/. Everything else (javascript:, data:, other file: addresses...) is refused, since
// links come from update files that anybody may have written.
bool IsAllowedAddress(const QUrl& url);

// The web view's page: it keeps to the addresses above and shows a page saying what it refused.
class GlossaryPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit GlossaryPage(QWebEngineProfile* profile, QObject* parent = nullptr);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
};

} // namespace lumadex
