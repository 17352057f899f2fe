#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QUrl;
class QWebEngineView;

namespace lumadex {

// The glossary's browser window: the web view WB, or the offline notice lblCaption when there is no connection.
class EntryBrowser : public QWidget {
    Q_OBJECT
public:
    // `searchBox` is the glossary's search box, whose text the web-search form takes.
    explicit EntryBrowser(QLineEdit* searchBox, QWidget* parent = nullptr);

    QWebEngineView* WB;
    QLabel* lblCaption;
    QLineEdit* Text1; // holds the web-search form

    void Form_Load();
    void Navigate(const QUrl& address); // addresses the view may not open show the refusal page instead

private:
    void buildControls();
    void writeSearchForm();
    QLineEdit* searchBox;
};

} // namespace lumadex
