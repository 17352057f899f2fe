#pragma once

#include <QUrl>
#include <QWebEnginePage>

namespace lumadex {

// The web view's page: it keeps to the addresses isAllowedAddress lets through (the shipped help pages among them)
// and shows a page saying what it refused.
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
