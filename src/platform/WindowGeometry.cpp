/*
 * Restores a window's saved geometry from the section Windows of the per-user settings store, or
 * else gives it a first size. It then attaches a child filter that writes the geometry back on
 * every hide or close. Each read and write opens a fresh QSettings on the same file that
 * SettingsStore uses, under a section of its own.
 */
#include "platform/WindowGeometry.h"

#include "platform/SettingsStore.h"

#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace lumadex {

namespace {

const QString Section = QStringLiteral("Windows");

QSettings userStore() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, SettingsAppName(), SettingsAppName());
}

QString qualified(const QString& key) {
    return Section + QLatin1Char('/') + key;
}

// Stores the window's geometry when it goes away; a child of the window, so it lives exactly as long.
class GeometryKeeper : public QObject {
public:
    GeometryKeeper(QWidget* window, QString key)
        : QObject(window)
        , m_window(window)
        , m_key(std::move(key)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && (event->type() == QEvent::Hide || event->type() == QEvent::Close) &&
            !m_window->isMinimized()) {
            QSettings store = userStore();
            store.setValue(qualified(m_key), m_window->saveGeometry());
        }
        return false;
    }

private:
    QWidget* m_window;
    QString m_key;
};

} // namespace

void RememberWindowGeometry(QWidget* window, const QString& key, QSize firstSize) {
    const QByteArray stored = userStore().value(qualified(key)).toByteArray();
    // An absent entry, or one that restoreGeometry rejects, counts as nothing stored.
    if (stored.isEmpty() || !window->restoreGeometry(stored)) {
        if (firstSize.isValid()) {
            // For example, a 1200×900 first size on a screen with 1366×728 available becomes
            // 1200×728.
            if (const QScreen* screen = window->screen())
                firstSize = firstSize.boundedTo(screen->availableGeometry().size());
            window->resize(firstSize);
        }
    }
    // The keeper is made even when nothing was stored, so the first hide or close writes the
    // entry.
    new GeometryKeeper(window, key);
}

void ForgetWindowGeometries() {
    QSettings store = userStore();
    // Removes every key under Windows; the section Settings is left as it is.
    store.remove(Section);
}

} // namespace lumadex
