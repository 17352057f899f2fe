#include "glossary/UpdateProgressDialog.h"

#include "platform/Version.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace lumadex {

UpdateProgressDialog::UpdateProgressDialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("UpdateProgressDialog"));
    setWindowTitle(QLatin1String(ProgramTitle));
    setModal(true);
    buildControls();
    connect(Timer1, &QTimer::timeout, this, &UpdateProgressDialog::Timer1_Timer);
    Form_Load();
}

void UpdateProgressDialog::buildControls() {
    // A small fixed window (5925 x 1305 twips); its controls keep their design places.
    setFixedSize(395, 87);
    Label1 = new QLabel(QStringLiteral("Please wait while Dictionary is Updating ...."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(74, 14, 260, 20);
    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setGeometry(13, 48, 368, 20);
    PB->setTextVisible(false);
    // The button lies below the visible part of the window and does nothing.
    cmdPB = new QPushButton(QStringLiteral("Show Progress"), this);
    cmdPB->setObjectName(QStringLiteral("cmdPB"));
    cmdPB->setGeometry(13, 96, 120, 28);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

void UpdateProgressDialog::Form_Load() {
    ProgressMax = 50;
    PB->setRange(0, ProgressMax);
    PB->setValue(0);
    Timer1->stop();
    Timer1->setInterval(100);
    PB->setVisible(true);
    Timer1->start();
}

void UpdateProgressDialog::Timer1_Timer() {
    if (ProgressCount == ProgressMax) {
        Timer1->stop();
        ProgressCount = 0;
        PB->setVisible(false);
        close();
        return;
    }
    ++ProgressCount;
    PB->setValue(ProgressCount);
}

void UpdateProgressDialog::closeEvent(QCloseEvent* event) {
    Timer1->stop();
    ProgressCount = 0;
    QDialog::closeEvent(event);
}

} // namespace lumadex
