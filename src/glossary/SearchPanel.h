#pragma once

#include "glossary/core/GlossaryFiles.h"
#include "glossary/core/SearchRules.h"

#include <QFrame>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeView;
class QUrl;

namespace lumadex {

class TermListModel;

// The glossary window's left panel: the three search modes, the search box, the term list and the Display button.
// Every search and every fill of the list reads the glossary afresh and lists the terms alphabetically. What it finds
// for the browser window it hands on through its signals; the window decides how to show it.
class SearchPanel : public QFrame {
    Q_OBJECT
public:
    // `glossary` holds the terms the panel lists.
    explicit SearchPanel(const GlossaryFiles& glossary, QWidget* parent = nullptr);

    // The terms the list shows, top to bottom.
    QStringList listedTerms() const;
    QString searchText() const;

    // The panel as a newly opened glossary shows it: "Exact Search", an empty box and every term. A glossary file
    // that cannot be read is said to be damaged.
    void startOver();
    void focusSearchBox();
    void repaintTermList();

signals:
    void browserWanted();                         // bring the browser window forward; its page stays
    void addressWanted(const QUrl& address);      // show this address, opening the browser window first if need be
    void entryWanted(const QString& pendingLink); // show the entry at this link

protected:
    // Enter in the term list opens the entry, as a double click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectHandlers();

    void restoreListWhenEmptied();
    void searchOnEnter();
    void search();
    void displayEntry();
    void displayChosenTerm();
    void copySelectionToBox();

    SearchMode mode() const;
    bool fillTermList();                  // false, with the list empty, when the glossary cannot be read
    bool searchList(const QString& text); // false when the glossary could not be read (the user was told)
    void searchTheWeb();
    void tell(const QString& text);

    GlossaryFiles m_glossary;
    QRadioButton* m_wildcardMode;
    QRadioButton* m_exactMode;
    QRadioButton* m_webMode;
    QLineEdit* m_searchBox;
    QPushButton* m_searchButton;
    QTreeView* m_termList;
    TermListModel* m_terms;
    QPushButton* m_displayButton;
};

} // namespace lumadex
