/*
 * Keeps the encoded values in a hash under the key's text, so they last as long as the object and
 * sync has nothing to write. An absent key gives an invalid QVariant.
 */
#pragma once

#include "platform/defaults/UserDefaults.h"

#include <QtCore/QHash>

// User defaults held in memory, for tests.
class MemoryUserDefaults final : public UserDefaults
{
public:
    bool sync() override { return true; }

protected:
    QVariant stored(QAnyStringView key) const override { return m_values.value(key.toString()); }
    void store(QAnyStringView key, const QVariant &value) override
    {
        m_values.insert(key.toString(), value);
    }
    void erase(QAnyStringView key) override { m_values.remove(key.toString()); }

private:
    QHash<QString, QVariant> m_values;
};
