#pragma once

#include "tutor/core/Mistakes.h"

#include <QList>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace lumadex {

// Beside the report: each question of the last test answered wrong, with what was picked and what was right,
// and a command that practises just those cards.
class MistakesPanel : public QWidget {
    Q_OBJECT
public:
    explicit MistakesPanel(QWidget* parent = nullptr);

    void showMistakes(const std::vector<Mistake>& mistakes);

signals:
    // A test of the same type and level over these cards is wanted.
    void practiseRequested(const QList<qint64>& cardIds);

private:
    void buildControls();
    void practise();

    QList<qint64> m_cards; // the cards of the mistakes shown
    QLabel* m_heading = nullptr;
    QTextBrowser* m_list = nullptr;
    QPushButton* m_practiseButton = nullptr;
};

} // namespace lumadex
