#pragma once

#include "glossary/Glossary.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace lumadex {

class KeywordListModel;
class GlossaryWindow;

// The glossary window's left panel (picLeft): the search box, the term list and the three search modes.
class SearchPanel : public QFrame {
    Q_OBJECT
public:
    explicit SearchPanel(GlossaryWindow* owner);

    QRadioButton* optWildCard;
    QRadioButton* optExact;
    QRadioButton* optGoogle;
    QLabel* Label1;
    QLineEdit* txtKey;
    QPushButton* cmdSearch;
    QTreeView* lstKeys;
    KeywordListModel* lstKeysModel;
    QPushButton* cmdDisplay;

    SearchMode mode() const;
    QStringList listedTerms() const;

    // Fills the list with every term; a glossary that cannot be read leaves it empty.
    void FillTermList();

    void txtKey_Change();
    void txtKey_KeyPress(int KeyAscii);
    void cmdSearch_Click();
    void lstKeys_Click();
    void optExact_Click();
    void optWildCard_Click();
    void optGoogle_Click();
    void cmdDisplay_Click();
    void lstKeys_DblClick();

private:
    void buildControls();
    void connectHandlers();
    bool searchList(const QString& text); // false when the glossary could not be read (the user was told)
    void copySelectionToBox();
    void tell(const QString& text);
    GlossaryWindow* owner;
};

} // namespace lumadex
