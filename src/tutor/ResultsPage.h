#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lumadex {

struct TutorSession;

// The Results page: the report of the last test, which the user can save as a text file.
class ResultsPage : public QWidget {
    Q_OBJECT
public:
    explicit ResultsPage(TutorSession& session, QWidget* parent = nullptr);

    // Shows the report of the test that just ended; false when the card names cannot be read (the user has been
    // told).
    bool showReport();
    // Asks for a file name and writes the report there.
    void saveReport();

private:
    // Where the save dialog starts: the documents folder, a name with the date, the test type and the level.
    QString suggestedReportName() const;
    void buildControls();

    TutorSession& m_session;
    QLabel* m_summary = nullptr;
    QPlainTextEdit* m_report = nullptr;
    QPushButton* m_saveButton = nullptr;
};

} // namespace lumadex
