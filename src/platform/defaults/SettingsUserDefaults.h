/*
 * Backs the typed defaults with a QSettings object that this class owns alone.
 */
#pragma once

#include "platform/defaults/UserDefaults.h"

#include <memory>

class QSettings;

// User defaults in an INI file.
class SettingsUserDefaults final : public UserDefaults
{
public:
    explicit SettingsUserDefaults(const QString &iniFilePath);
    // Defined in the source file, where QSettings is a complete type, because the unique_ptr needs
    // that to delete it.
    ~SettingsUserDefaults() override;

    // This user's file: ~/.config/Mirvo/Mirvo.ini.
    static QString standardFilePath();

    bool sync() override;

protected:
    QVariant stored(QAnyStringView key) const override;
    void store(QAnyStringView key, const QVariant &value) override;
    void erase(QAnyStringView key) override;

private:
    std::unique_ptr<QSettings> m_settings;
};
