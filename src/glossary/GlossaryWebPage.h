#pragma once

#include <QUrl>
#include <QWebEnginePage>

namespace lumadex {

// The web view's page: it shows our lumadex: pages and the shipped help pages, refusing other addresses with a page
// that says so. Web addresses open in the user's browser, and only from a click on a link; no page moves the view by
// itself (a refresh is ignored).
class GlossaryWebPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit GlossaryWebPage(QWebEngineProfile* profile, QObject* parent = nullptr);

    // Whether the web view may open the address.
    static bool allows(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
};

} // namespace lumadex
