#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lumadex {

class MistakesPanel;
struct TutorSession;

// The Results page: the report of the last test, which the user can save as a text file, and beside it the
// mistakes of that test.
class ResultsPage : public QWidget {
    Q_OBJECT
public:
    explicit ResultsPage(TutorSession& session, QWidget* parent = nullptr);

    // Shows the report of the test that just ended; false when the card names cannot be read (the user has been
    // told).
    bool showReport();
    // Asks for a file name and writes the report there.
    void saveReport();

signals:
    void practiseRequested(const QList<qint64>& cardIds); // a test over the cards answered wrong

private:
    // Where the save dialog starts: the documents folder, a name with the date, the test type and the level.
    QString suggestedReportName() const;
    void buildControls();

    TutorSession& m_session;
    QLabel* m_summary = nullptr;
    QPlainTextEdit* m_report = nullptr;
    QPushButton* m_saveButton = nullptr;
    MistakesPanel* m_mistakes = nullptr;
};

} // namespace lumadex
