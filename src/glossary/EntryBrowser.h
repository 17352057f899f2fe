#pragma once

#include <QWidget>

class QLabel;
class QUrl;
class QWebEngineView;

namespace lumadex {

// The glossary's browser window: the web view that shows the entries, or, when the machine was offline as the
// glossary opened, a notice in its place.
class EntryBrowser : public QWidget {
    Q_OBJECT
public:
    explicit EntryBrowser(QWidget* parent = nullptr);

    // The opening of a connected browser window: the home page when `link` is empty; the web-search form, then
    // `searchText` (trimmed), when `link` is the search engine's address; else `link` itself.
    void showFirstPage(const QString& link, const QString& searchText);
    // The opening of a browser window while offline: the notice instead of the web view.
    void showOfflineNotice();

    // Addresses the view may not open show the refusal page instead; web addresses open in the user's browser.
    void navigate(const QUrl& address);
    void goBack();
    void goForward();
    void reload();
    void stopLoading();

signals:
    // Tab (forward) or Shift+Tab went past the page's last or first control: the focus leaves the browser.
    void focusPassedOn(bool forward);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void buildControls();
    void writeSearchForm(const QString& searchText);

    QWebEngineView* m_view;
    QLabel* m_offlineNotice;
};

} // namespace lumadex
