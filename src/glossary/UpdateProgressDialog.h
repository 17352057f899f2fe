#pragma once

#include <QDialog>

class QProgressBar;
class QTimer;

namespace lumadex {

// The progress window shown after a glossary update: its bar runs for a fixed 51 ticks of 100 ms, then the window
// closes itself. The merge is done by then; the window only tells the user that something happened.
class UpdateProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateProgressDialog(QWidget* parent = nullptr);

    // One tick of the timer: the bar moves on by one, or, full, the window closes.
    void advance();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void start();

    QProgressBar* m_progressBar;
    QTimer* m_timer;
    int m_ticks = 0;
};

} // namespace lumadex
