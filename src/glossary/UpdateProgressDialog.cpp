#include "glossary/UpdateProgressDialog.h"

#include "platform/Version.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace lumadex {

namespace {
constexpr int LastTick = 50;
} // namespace

UpdateProgressDialog::UpdateProgressDialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("updateProgressDialog"));
    setWindowTitle(QLatin1String(ProgramTitle));
    setModal(true);
    buildControls();
    connect(m_timer, &QTimer::timeout, this, &UpdateProgressDialog::advance);
    start();
}

void UpdateProgressDialog::buildControls() {
    // A small window of fixed size; the controls sit at fixed places in it.
    setFixedSize(395, 87);
    auto* message = new QLabel(QStringLiteral("Please wait while Dictionary is Updating ...."), this);
    message->setObjectName(QStringLiteral("waitMessage"));
    message->setGeometry(74, 14, 260, 20);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setGeometry(13, 48, 368, 20);
    m_progressBar->setTextVisible(false);
    // The window has always carried a button that does nothing, placed below its visible part.
    auto* idle = new QPushButton(QStringLiteral("Show Progress"), this);
    idle->setObjectName(QStringLiteral("showProgressButton"));
    idle->setGeometry(13, 96, 120, 28);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("progressTimer"));
}

void UpdateProgressDialog::start() {
    m_progressBar->setRange(0, LastTick);
    m_progressBar->setValue(0);
    m_progressBar->setVisible(true);
    m_timer->setInterval(100);
    m_timer->start();
}

void UpdateProgressDialog::advance() {
    if (m_ticks == LastTick) {
        m_timer->stop();
        m_ticks = 0;
        m_progressBar->setVisible(false);
        close();
        return;
    }
    ++m_ticks;
    m_progressBar->setValue(m_ticks);
}

void UpdateProgressDialog::closeEvent(QCloseEvent* event) {
    m_timer->stop();
    m_ticks = 0;
    QDialog::closeEvent(event);
}

} // namespace lumadex
