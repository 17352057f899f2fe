#include "glossary/UpdateProgressDialog.h"

#include "platform/Version.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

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
    connect(m_cancelButton, &QPushButton::clicked, this, &UpdateProgressDialog::requestCancel);
}

void UpdateProgressDialog::buildControls() {
    auto* message = new QLabel(QStringLiteral("Please wait while Dictionary is Updating ...."), this);
    message->setObjectName(QStringLiteral("waitMessage"));
    message->setAlignment(Qt::AlignCenter);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setMinimumWidth(280);
    m_progressBar->setTextVisible(false);
    m_progressBar->setRange(0, 0); // busy until the merge says how far it has got
    m_cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setMinimumSize(81, 28);
    // The window has always carried a button that does nothing; it has never been in sight.
    auto* idle = new QPushButton(QStringLiteral("Show Progress"), this);
    idle->setObjectName(QStringLiteral("showProgressButton"));
    idle->hide();

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(m_progressBar, 1);
    row->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(13, 14, 13, 14);
    layout->setSpacing(12);
    layout->addWidget(message);
    layout->addLayout(row);
    // A small window of fixed size: the size its controls need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("progressTimer"));
    m_timer->setInterval(100);
}

void UpdateProgressDialog::showMergeProgress(qint64 done, qint64 total) {
    if (!m_merging || total <= 0)
        return;
    // The bar counts in ints; a file of more rows than an int holds is shown in thousandths.
    m_progressBar->setRange(0, 1000);
    m_progressBar->setValue(int(qBound(qint64(0), done * 1000 / total, qint64(1000))));
}

void UpdateProgressDialog::startCountdown() {
    m_merging = false;
    m_cancelButton->setEnabled(false);
    m_ticks = 0;
    m_progressBar->setRange(0, LastTick);
    m_progressBar->setValue(0);
    m_progressBar->setVisible(true);
    m_timer->start();
}

void UpdateProgressDialog::finishNow() {
    m_merging = false;
    close();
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

void UpdateProgressDialog::requestCancel() {
    if (!m_merging)
        return;
    m_cancelButton->setEnabled(false);
    emit cancelRequested();
}

void UpdateProgressDialog::reject() {
    if (m_merging)
        requestCancel();
    else
        QDialog::reject();
}

void UpdateProgressDialog::closeEvent(QCloseEvent* event) {
    // The window stays until the merge has stopped, so nothing is left half done behind it.
    if (m_merging) {
        event->ignore();
        requestCancel();
        return;
    }
    m_timer->stop();
    m_ticks = 0;
    QDialog::closeEvent(event);
}

} // namespace lumadex
