#pragma once

#include "app/QuitStateDefaults.h"

#include <QtCore/QSettings>

// The quit path's user defaults in the application's settings file.
class SettingsQuitStateDefaults final : public QuitStateDefaults
{
public:
    void setBool(const QString &key, bool value) override { m_settings.setValue(key, value); }
    void remove(const QString &key) override { m_settings.remove(key); }
    void sync() override { m_settings.sync(); }

private:
    QSettings m_settings;
};
