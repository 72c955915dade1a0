#pragma once

class QString;

// The few user-defaults writes of the quit path.
class QuitStateDefaults
{
public:
    virtual ~QuitStateDefaults() = default;
    virtual void setBool(const QString &key, bool value) = 0;
    virtual void remove(const QString &key) = 0;
    virtual void sync() = 0;
};
