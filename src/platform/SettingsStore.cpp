#include "platform/SettingsStore.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

namespace lumadex {

namespace {
const QString section = QStringLiteral("Settings");

QString qualified(const QString& key) {
    return section + QLatin1Char('/') + key;
}
} // namespace

QString SettingsAppName() {
    QString name;
    if (QCoreApplication::instance())
        name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? QStringLiteral("lumadex") : name;
}

QString GetSetting(const QString& key, const QString& defaultValue) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, SettingsAppName(), SettingsAppName());
    // An access error is that of the last save: the values in memory, this run's choices among them, still hold.
    if (store.status() == QSettings::FormatError)
        return defaultValue;
    const QVariant value = store.value(qualified(key));
    if (!value.isValid() || !value.canConvert<QString>())
        return defaultValue;
    return value.toString();
}

void SaveSetting(const QString& key, const QString& value) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, SettingsAppName(), SettingsAppName());
    store.setValue(qualified(key), value);
    store.sync(); // the next run must see it even if this one is killed
    if (store.status() != QSettings::AccessError)
        return;
    // Qt keeps the unsaved values for every store object of the file until the run ends; the user hears of it once.
    static QSet<QString> told;
    if (told.contains(store.fileName()) || !platform().messageBox)
        return;
    told.insert(store.fileName());
    platform().messageBox(
        nullptr,
        QStringLiteral("Your preferences cannot be saved: %1 cannot be written.\rThe choices you make "
                       "stay in use until Lumadex ends.")
            .arg(QDir::toNativeSeparators(store.fileName())),
        MsgIcon::Exclamation, MsgButtons::Ok);
}

} // namespace lumadex
