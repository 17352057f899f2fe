#include "glossary/SearchPanel.h"

#include "data/Recordset.h"
#include "glossary/KeywordListModel.h"
#include "glossary/GlossaryWindow.h"
#include "glossary/WebSearch.h"
#include "platform/Platform.h"
#include "platform/HelpLinks.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lumadex {

namespace {

const QString EnterSearchTerm = QStringLiteral("Please Enter Search Term");
const QString KeywordNotFound = QStringLiteral(
    "Keyword not found - Please search in google\rOr write to us so that we can add the term in our dictionary");

QString unreadable(const DbError& error) {
    return QStringLiteral("The glossary tarot.dll could not be read.\r") + error.message();
}

} // namespace

SearchPanel::SearchPanel(GlossaryWindow* owner)
    : owner(owner) {
    setObjectName(QStringLiteral("picLeft"));
    buildControls();
    connectHandlers();
}

void SearchPanel::buildControls() {
    optWildCard = new QRadioButton(QStringLiteral("Use WildCard (*)"));
    optExact = new QRadioButton(QStringLiteral("Exact Search"));
    optGoogle = new QRadioButton(QStringLiteral("Google Search"));
    Label1 = new QLabel(QStringLiteral("Type in the Key&word to find:"));
    txtKey = new QLineEdit;
    cmdSearch = new QPushButton(QStringLiteral("&Search"));
    lstKeys = new QTreeView;
    lstKeysModel = new KeywordListModel(this);
    cmdDisplay = new QPushButton(QStringLiteral("&Display"));
    optWildCard->setObjectName(QStringLiteral("optWildCard"));
    optExact->setObjectName(QStringLiteral("optExact"));
    optGoogle->setObjectName(QStringLiteral("optGoogle"));
    Label1->setObjectName(QStringLiteral("Label1"));
    txtKey->setObjectName(QStringLiteral("txtKey"));
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    lstKeys->setObjectName(QStringLiteral("lstKeys"));
    cmdDisplay->setObjectName(QStringLiteral("cmdDisplay"));

    optExact->setChecked(true);
    Label1->setBuddy(txtKey);
    txtKey->setMinimumHeight(25);
    cmdSearch->setMinimumHeight(29);
    cmdDisplay->setMinimumHeight(33);

    // A report list of one column; uniform rows keep scrolling fast with tens of thousands of terms.
    lstKeys->setModel(lstKeysModel);
    lstKeys->setRootIsDecorated(false);
    lstKeys->setUniformRowHeights(true);
    lstKeys->setItemsExpandable(false);
    lstKeys->setAllColumnsShowFocus(true);
    lstKeys->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstKeys->setSelectionMode(QAbstractItemView::SingleSelection);
    lstKeys->header()->setSectionsClickable(false);
    lstKeys->header()->setStretchLastSection(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 2, 4);
    layout->setSpacing(0);
    layout->addWidget(optWildCard);
    layout->addWidget(optExact);
    layout->addWidget(optGoogle);
    layout->addSpacing(6);
    layout->addWidget(Label1);
    layout->addSpacing(4);
    layout->addWidget(txtKey);
    layout->addSpacing(4);
    layout->addWidget(cmdSearch);
    layout->addSpacing(6);
    // The Display button sits directly under the list, whatever the window's height.
    layout->addWidget(lstKeys, 1);
    layout->addWidget(cmdDisplay);
}

void SearchPanel::connectHandlers() {
    connect(txtKey, &QLineEdit::textChanged, this, &SearchPanel::txtKey_Change);
    connect(txtKey, &QLineEdit::returnPressed, this, [this] { txtKey_KeyPress(13); });
    connect(cmdSearch, &QPushButton::clicked, this, &SearchPanel::cmdSearch_Click);
    connect(cmdDisplay, &QPushButton::clicked, this, &SearchPanel::cmdDisplay_Click);
    connect(lstKeys, &QTreeView::clicked, this, &SearchPanel::lstKeys_Click);
    connect(lstKeys, &QTreeView::doubleClicked, this, &SearchPanel::lstKeys_DblClick);
    connect(optExact, &QRadioButton::clicked, this, &SearchPanel::optExact_Click);
    connect(optWildCard, &QRadioButton::clicked, this, &SearchPanel::optWildCard_Click);
    connect(optGoogle, &QRadioButton::clicked, this, &SearchPanel::optGoogle_Click);
}

SearchMode SearchPanel::mode() const {
    if (optGoogle->isChecked())
        return SearchMode::Google;
    return optWildCard->isChecked() ? SearchMode::WildCard : SearchMode::Exact;
}

QStringList SearchPanel::listedTerms() const {
    return lstKeysModel->stringList();
}

void SearchPanel::FillTermList() {
    QStringList keys;
    try {
        keys = ReadGlossaryKeys();
    } catch (const DbError&) {
        // The window stays usable with an empty list; the launcher checked that the file exists.
    }
    lstKeysModel->setStringList(keys);
}

void SearchPanel::tell(const QString& text) {
    platform().messageBox(window(), text, MsgIcon::Information, MsgButtons::Ok);
    txtKey->setFocus();
}

bool SearchPanel::searchList(const QString& text) {
    try {
        lstKeysModel->setStringList(MatchingKeys(ReadGlossaryKeys(), mode(), text));
        return true;
    } catch (const DbError& error) {
        platform().messageBox(window(), unreadable(error), MsgIcon::Exclamation, MsgButtons::Ok);
        txtKey->setFocus();
        return false;
    }
}

void SearchPanel::txtKey_Change() {
    // Emptying the box brings back every term; typing itself never filters.
    if (txtKey->text().trimmed().isEmpty())
        FillTermList();
}

void SearchPanel::txtKey_KeyPress(int KeyAscii) {
    if (KeyAscii != 13)
        return;
    const QString text = txtKey->text();
    if (mode() == SearchMode::Google) {
        WebSearch().Search(text, HomePageAddress());
        return;
    }
    if (text.isEmpty()) {
        FillTermList();
        tell(EnterSearchTerm);
        return;
    }
    if (!searchList(text))
        return;
    if (lstKeysModel->rowCount() == 0)
        tell(KeywordNotFound);
    else
        owner->bringBrowserForward();
}

void SearchPanel::cmdSearch_Click() {
    const QString text = txtKey->text();
    if (text.trimmed().isEmpty()) {
        tell(EnterSearchTerm);
        return;
    }
    if (mode() == SearchMode::Google) {
        WebSearch().Search(text, HomePageAddress());
        return;
    }
    if (!searchList(text))
        return;
    if (lstKeysModel->rowCount() == 0) {
        tell(KeywordNotFound);
        return;
    }
    owner->navigateBrowser(AddressFromText(text.trimmed()));
}

void SearchPanel::copySelectionToBox() {
    const QModelIndexList selected = lstKeys->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        txtKey->setText(selected.first().data().toString());
}

void SearchPanel::lstKeys_Click() {
    copySelectionToBox();
}

void SearchPanel::optExact_Click() {
    txtKey->setFocus();
}
void SearchPanel::optWildCard_Click() {
    txtKey->setFocus();
}
void SearchPanel::optGoogle_Click() {
    txtKey->setFocus();
}

void SearchPanel::cmdDisplay_Click() {
    if (mode() == SearchMode::Google) {
        WebSearch().Search(txtKey->text(), HomePageAddress());
        return;
    }
    std::vector<GlossaryTerm> terms;
    try {
        terms = ReadGlossaryTerms();
    } catch (const DbError& error) {
        platform().messageBox(window(), unreadable(error), MsgIcon::Exclamation, MsgButtons::Ok);
        txtKey->setFocus();
        return;
    }
    if (txtKey->text().isEmpty()) {
        FillTermList();
        tell(EnterSearchTerm);
        return;
    }
    if (lstKeysModel->rowCount() == 0) {
        tell(KeywordNotFound);
        return;
    }
    copySelectionToBox();
    PendingLink = LookUpLink(terms, txtKey->text().trimmed().toLower());
    owner->showEntry();
}

void SearchPanel::lstKeys_DblClick() {
    // Every step goes on after a failure: an unreadable glossary still navigates to the term's own text.
    std::vector<GlossaryTerm> terms;
    try {
        terms = ReadGlossaryTerms();
    } catch (const DbError&) {
    }
    copySelectionToBox();
    PendingLink = LookUpLink(terms, txtKey->text().trimmed());
    if (lstKeysModel->rowCount() == 0) {
        tell(KeywordNotFound);
        return;
    }
    owner->showEntry();
}

} // namespace lumadex
