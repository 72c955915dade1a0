#include "platform/defaults/SettingsUserDefaults.h"

#include "model/values/Logging.h"
#include "platform/files/FileQuarantine.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

namespace {

// QSettings writes a file it could not read over with what it made of it, so such a file is
// first moved aside; what could be read of it stays in use.
std::unique_ptr<QSettings> openKeepingUnreadableFile(const QString &path)
{
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // The file is read on first use, which sets the status.
    const QStringList keys = settings->allKeys();
    if (settings->status() == QSettings::NoError || !QFileInfo(path).isFile())
        return settings;
    QVariantMap readable;
    for (const QString &key : keys)
        readable.insert(key, settings->value(key));
    if (!FileQuarantine::moveAside(path, QDateTime::currentSecsSinceEpoch()))
        return settings;
    qCCritical(lcSaveLoad) << "User defaults could not be read; the file was moved aside";
    // Two live objects on one path would share what was read of it.
    settings.reset();
    auto fresh = std::make_unique<QSettings>(path, QSettings::IniFormat);
    for (auto value = readable.cbegin(); value != readable.cend(); ++value)
        fresh->setValue(value.key(), value.value());
    fresh->sync();
    return fresh;
}

} // namespace

SettingsUserDefaults::SettingsUserDefaults(const QString &iniFilePath)
    : m_settings(openKeepingUnreadableFile(iniFilePath))
{}

SettingsUserDefaults::~SettingsUserDefaults() = default;

QString SettingsUserDefaults::standardFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/Mirvo/Mirvo.ini";
}

bool SettingsUserDefaults::sync()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QVariant SettingsUserDefaults::stored(QAnyStringView key) const
{
    return m_settings->value(key);
}

void SettingsUserDefaults::store(QAnyStringView key, const QVariant &value)
{
    m_settings->setValue(key, value);
}

void SettingsUserDefaults::erase(QAnyStringView key)
{
    m_settings->remove(key);
}
