/*
 * Lists the wrong answers of a test as HTML in a read-only browser and offers one command to
 * practise those cards. showMistakes replaces both the text and the stored card ids, and practise
 * sends those ids out with practiseRequested. The command stays disabled until showMistakes
 * receives mistakes that name cards.
 */
#include "tutor/MistakesPanel.h"

#include "platform/FocusFrame.h"
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace lumadex {

MistakesPanel::MistakesPanel(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("mistakesPanel"));
    buildControls();
    connect(m_practiseButton, &QPushButton::clicked, this, &MistakesPanel::practise);
}

void MistakesPanel::buildControls() {
    m_heading = new QLabel(QStringLiteral("Mistakes"));
    m_heading->setObjectName(QStringLiteral("mistakesHeading"));
    m_heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_list = new QTextBrowser;
    m_list->setObjectName(QStringLiteral("mistakesList"));
    m_heading->setBuddy(m_list);
    // Links in the text are not followed inside the browser.
    m_list->setOpenLinks(false);
    ShowFocusOnFrame(m_list);
    m_practiseButton = new QPushButton(QStringLiteral("&Practise These Cards"));
    m_practiseButton->setObjectName(QStringLiteral("practiseButton"));
    m_practiseButton->setMinimumSize(m_practiseButton->sizeHint().width() + 24, 34);
    m_practiseButton->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_heading);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_practiseButton, 0, Qt::AlignRight);
}

void MistakesPanel::showMistakes(const std::vector<Mistake>& mistakes) {
    const std::vector<qint64> cards = mistakenCards(mistakes);
    // Kept as a QList so the signal can carry it.
    m_cards = QList<qint64>(cards.begin(), cards.end());
    // The count is of mistakes, not cards: three wrong answers on two cards read "Mistakes (3)".
    m_heading->setText(mistakes.empty() ? QStringLiteral("Mistakes")
                                        : QStringLiteral("Mistakes (%1)").arg(mistakes.size()));
    QString html;
    for (const Mistake& mistake : mistakes) {
        // Every text is HTML-escaped, and an empty pick is shown as "nothing".
        html += QStringLiteral("<p><b>%1</b>%2<br><span style=\"color:#a0262b\">You picked:</span> %3<br>"
                               "<span style=\"color:#2b6b2f\">Right answer:</span> %4</p>")
                    .arg(mistake.cardName.toHtmlEscaped(), mistake.reversed ? QStringLiteral(" (Reversed)") : QString(),
                         mistake.picked.isEmpty() ? QStringLiteral("nothing") : mistake.picked.toHtmlEscaped(),
                         mistake.right.toHtmlEscaped());
    }
    if (mistakes.empty())
        html = QStringLiteral("<p>No mistakes: every answer was right.</p>");
    m_list->setHtml(html);
    m_practiseButton->setEnabled(!m_cards.isEmpty());
}

void MistakesPanel::practise() {
    // Guards against a press arriving while no cards are stored.
    if (!m_cards.isEmpty())
        emit practiseRequested(m_cards);
}

} // namespace lumadex
