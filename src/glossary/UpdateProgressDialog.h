#pragma once

#include <QDialog>

class QProgressBar;
class QPushButton;
class QTimer;

namespace lumadex {

// The progress window of a glossary update. While the merge runs, its bar shows how much of the update file has been
// read, and Cancel (or closing the window) asks the merge to stop. Once the merge has added its terms, the bar runs
// for a fixed 51 ticks of 100 ms and the window closes itself; a merge that ends otherwise closes it at once.
class UpdateProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateProgressDialog(QWidget* parent = nullptr);

    // How far the running merge has got.
    void showMergeProgress(qint64 done, qint64 total);
    // The merge is done: Cancel has nothing left to stop, and the ticks begin.
    void startCountdown();
    // The merge ended without adding anything: the window closes now.
    void finishNow();
    // One tick of the timer: the bar moves on by one, or, full, the window closes.
    void advance();

signals:
    void cancelRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Escape: while the merge runs, a request to cancel it

private:
    void buildControls();
    void requestCancel();

    QProgressBar* m_progressBar;
    QPushButton* m_cancelButton;
    QTimer* m_timer;
    int m_ticks = 0;
    bool m_merging = true;
};

} // namespace lumadex
