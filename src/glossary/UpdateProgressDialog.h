#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace lumadex {

// The progress window shown after a glossary update: it runs for a fixed 51 ticks of 100 ms and closes itself.
class UpdateProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateProgressDialog(QWidget* parent = nullptr);

    QLabel* Label1;
    QProgressBar* PB;
    QPushButton* cmdPB;
    QTimer* Timer1;

    int ProgressMax = 0;
    int ProgressCount = 0;

    void Form_Load();
    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
};

} // namespace lumadex
