#include "platform/defaults/SettingsUserDefaults.h"

#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

SettingsUserDefaults::SettingsUserDefaults(const QString &iniFilePath)
    : m_settings(std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat))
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
