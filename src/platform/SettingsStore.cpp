#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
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
    if (store.status() != QSettings::NoError)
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
}

} // namespace lumadex
