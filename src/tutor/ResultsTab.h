#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lumadex {

struct TutorState;

// The Results page: the report of the last test, which the user can save as a text file.
class ResultsTab : public QWidget {
    Q_OBJECT
public:
    explicit ResultsTab(TutorState& state, QWidget* parent = nullptr);

    QLabel* lblResultInfo;
    QPlainTextEdit* txtResult;
    QPushButton* Command5;

    // Writes the report of the test that just ended; false when the card names cannot be read.
    bool ShowTestReport(bool descriptionTest);
    void Command5_Click();

private:
    void buildControls();

    TutorState& state;
};

} // namespace lumadex
