#include "glossary/SearchPanel.h"

#include "glossary/TermListModel.h"
#include "glossary/core/EntryAddresses.h"
#include "platform/FocusFrame.h"
#include "platform/HelpLinks.h"
#include "platform/Platform.h"
#include "platform/ReaderName.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeView>
#include <QVBoxLayout>

namespace lumadex {

namespace {

const QString EnterSearchTerm = QStringLiteral("Please Enter Search Term");
const QString KeywordNotFound = QStringLiteral(
    "Keyword not found - Please search in google\rOr write to us so that we can add the term in our dictionary");

// Said as a missing glossary is said by the launcher: the user can only reinstall.
const QString GlossaryDamaged = QStringLiteral("The Glossary File tarot.dll Is Damaged\rPlease Reinstall Software.");

QString unreadable(const DbError& error) {
    return QStringLiteral("The glossary tarot.dll could not be read.\r") + error.message();
}

template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

SearchPanel::SearchPanel(const GlossaryFiles& glossary, QWidget* parent)
    : QFrame(parent)
    , m_glossary(glossary) {
    setObjectName(QStringLiteral("searchPanel"));
    buildControls();
    connectHandlers();
}

void SearchPanel::buildControls() {
    m_wildcardMode = named(new QRadioButton(QStringLiteral("Use Wild&Card (*)")), "wildcardMode");
    m_exactMode = named(new QRadioButton(QStringLiteral("&Exact Search")), "exactMode");
    m_webMode = named(new QRadioButton(QStringLiteral("&Google Search")), "webMode");
    auto* prompt = named(new QLabel(QStringLiteral("Type in the Key&word to find:")), "searchPrompt");
    m_searchBox = named(new QLineEdit, "searchBox");
    m_searchButton = named(new QPushButton(QStringLiteral("&Search")), "searchButton");
    m_termList = named(new QTreeView, "termList");
    SetReaderName(m_termList, QStringLiteral("Keywords")); // as its column's heading
    m_terms = new TermListModel(this);
    m_displayButton = named(new QPushButton(QStringLiteral("&Display")), "displayButton");

    m_exactMode->setChecked(true);
    prompt->setBuddy(m_searchBox);
    m_searchBox->setMinimumHeight(25);
    m_searchButton->setMinimumHeight(29);
    m_displayButton->setMinimumHeight(33);

    // A report list of one column; uniform rows keep scrolling fast with tens of thousands of terms.
    m_termList->setModel(m_terms);
    m_termList->setRootIsDecorated(false);
    m_termList->setUniformRowHeights(true);
    m_termList->setItemsExpandable(false);
    m_termList->setAllColumnsShowFocus(true);
    m_termList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_termList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_termList->header()->setSectionsClickable(false);
    m_termList->header()->setStretchLastSection(true);
    // However small the window, the list shows a handful of terms.
    m_termList->setMinimumHeight(m_termList->header()->sizeHint().height() + 6 * (fontMetrics().height() + 4));
    ShowFocusOnFrame(m_termList);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 2, 4);
    layout->setSpacing(0);
    layout->addWidget(m_wildcardMode);
    layout->addWidget(m_exactMode);
    layout->addWidget(m_webMode);
    layout->addSpacing(6);
    layout->addWidget(prompt);
    layout->addSpacing(4);
    layout->addWidget(m_searchBox);
    layout->addSpacing(4);
    layout->addWidget(m_searchButton);
    layout->addSpacing(6);
    // The Display button sits directly under the list, whatever the window's height.
    layout->addWidget(m_termList, 1);
    layout->addWidget(m_displayButton);
}

void SearchPanel::connectHandlers() {
    connect(m_searchBox, &QLineEdit::textChanged, this, &SearchPanel::restoreListWhenEmptied);
    connect(m_searchBox, &QLineEdit::returnPressed, this, &SearchPanel::searchOnEnter);
    connect(m_searchButton, &QPushButton::clicked, this, &SearchPanel::search);
    connect(m_displayButton, &QPushButton::clicked, this, &SearchPanel::displayEntry);
    connect(m_termList, &QTreeView::clicked, this, &SearchPanel::copySelectionToBox);
    // Moving through the list by keyboard selects as it goes, and the box follows as it does a click. The list's
    // own focus-in only makes a row current, unselected: that leaves what the user typed alone.
    connect(m_termList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SearchPanel::copySelectionToBox);
    connect(m_termList, &QTreeView::doubleClicked, this, &SearchPanel::displayChosenTerm);
    m_termList->installEventFilter(this);
    // Choosing a mode never searches; it only puts the focus where the text goes.
    connect(m_exactMode, &QRadioButton::clicked, this, &SearchPanel::focusSearchBox);
    connect(m_wildcardMode, &QRadioButton::clicked, this, &SearchPanel::focusSearchBox);
    connect(m_webMode, &QRadioButton::clicked, this, &SearchPanel::focusSearchBox);
}

QStringList SearchPanel::listedTerms() const {
    return m_terms->stringList();
}

QString SearchPanel::searchText() const {
    return m_searchBox->text();
}

void SearchPanel::startOver() {
    m_exactMode->setChecked(true);
    {
        const QSignalBlocker quiet(m_searchBox);
        m_searchBox->clear();
    }
    if (!fillTermList())
        platform().messageBox(window(), GlossaryDamaged, MsgIcon::Critical, MsgButtons::Ok);
}

void SearchPanel::focusSearchBox() {
    m_searchBox->setFocus();
}

bool SearchPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_termList || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const QModelIndex current = m_termList->currentIndex();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !current.isValid())
        return false;
    // The term under the keyboard's cursor is the chosen one, selected or not.
    m_termList->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    displayChosenTerm();
    return true;
}

void SearchPanel::repaintTermList() {
    m_termList->viewport()->update();
}

SearchMode SearchPanel::mode() const {
    if (m_webMode->isChecked())
        return SearchMode::Web;
    return m_wildcardMode->isChecked() ? SearchMode::Wildcard : SearchMode::Prefix;
}

bool SearchPanel::fillTermList() {
    QStringList keys;
    bool read = true;
    try {
        keys = GlossaryReader(m_glossary).keys();
    } catch (const DbError&) {
        // A truncated or emptied file, or a folder in its place: the window stays usable with an empty list.
        read = false;
    }
    m_terms->setStringList(alphabetical(keys));
    return read;
}

void SearchPanel::tell(const QString& text) {
    platform().messageBox(window(), text, MsgIcon::Information, MsgButtons::Ok);
    focusSearchBox();
}

bool SearchPanel::searchList(const QString& text) {
    try {
        m_terms->setStringList(alphabetical(matchingKeys(GlossaryReader(m_glossary).keys(), mode(), text)));
        return true;
    } catch (const DbError& error) {
        platform().messageBox(window(), unreadable(error), MsgIcon::Exclamation, MsgButtons::Ok);
        focusSearchBox();
        return false;
    }
}

void SearchPanel::searchTheWeb() {
    // The text goes as typed; the user's own browser shows the results.
    if (platform().openUrl)
        platform().openUrl(webSearchUrl(m_searchBox->text(), HomePageAddress()));
}

void SearchPanel::restoreListWhenEmptied() {
    // Emptying the box brings back every term; typing itself never filters.
    if (m_searchBox->text().trimmed().isEmpty())
        fillTermList();
}

void SearchPanel::searchOnEnter() {
    // Unlike the button, Enter tests the untrimmed text and refills the list before asking, and on success only
    // brings the browser window forward.
    const QString text = m_searchBox->text();
    if (mode() == SearchMode::Web) {
        searchTheWeb();
        return;
    }
    if (text.isEmpty()) {
        fillTermList();
        tell(EnterSearchTerm);
        return;
    }
    if (!searchList(text))
        return;
    if (m_terms->rowCount() == 0)
        tell(KeywordNotFound);
    else
        emit browserWanted();
}

void SearchPanel::search() {
    const QString text = m_searchBox->text();
    if (text.trimmed().isEmpty()) {
        tell(EnterSearchTerm);
        return;
    }
    if (mode() == SearchMode::Web) {
        searchTheWeb();
        return;
    }
    if (!searchList(text))
        return;
    if (m_terms->rowCount() == 0) {
        tell(KeywordNotFound);
        return;
    }
    emit addressWanted(addressFromText(entryQuery(mode(), text)));
}

void SearchPanel::copySelectionToBox() {
    const QModelIndexList selected = m_termList->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    // The box's own change handler refills an emptied list, which would lose the row being moved from.
    const QSignalBlocker quiet(m_searchBox);
    m_searchBox->setText(selected.first().data().toString());
}

void SearchPanel::displayEntry() {
    if (mode() == SearchMode::Web) {
        searchTheWeb();
        return;
    }
    std::vector<GlossaryTerm> terms;
    try {
        terms = GlossaryReader(m_glossary).terms();
    } catch (const DbError& error) {
        platform().messageBox(window(), unreadable(error), MsgIcon::Exclamation, MsgButtons::Ok);
        focusSearchBox();
        return;
    }
    if (m_searchBox->text().isEmpty()) {
        fillTermList();
        tell(EnterSearchTerm);
        return;
    }
    if (m_terms->rowCount() == 0) {
        tell(KeywordNotFound);
        return;
    }
    copySelectionToBox();
    emit entryWanted(lookUpLink(terms, m_searchBox->text().trimmed().toLower()));
}

void SearchPanel::displayChosenTerm() {
    // A double click shows the entry whatever the mode. Every step goes on after a failure: an unreadable glossary
    // still shows the term's own text.
    std::vector<GlossaryTerm> terms;
    try {
        terms = GlossaryReader(m_glossary).terms();
    } catch (const DbError&) {
    }
    copySelectionToBox();
    const QString link = lookUpLink(terms, m_searchBox->text().trimmed());
    if (m_terms->rowCount() == 0) {
        tell(KeywordNotFound);
        return;
    }
    emit entryWanted(link);
}

} // namespace lumadex
