#pragma once

#include <QtCore/QAnyStringView>
#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <concepts>
#include <optional>

class Date;

template<class T>
concept UserDefaultsValue =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, qint64> ||
    std::same_as<T, double> || std::same_as<T, QString> || std::same_as<T, QByteArray> ||
    std::same_as<T, QStringList> || std::same_as<T, QJsonObject> || std::same_as<T, Date>;

// Window, state and migration keys ("Mirvo.lastExitWasClean", "ck_serverChangeToken"), stored
// under the key strings as they stand. Values are typed: one read as another kind than it was
// written (a string read as a number, a fraction read as an integer) reads as absent. The
// encoding lives here, so the file-backed and in-memory stores behave alike.
class UserDefaults
{
public:
    virtual ~UserDefaults() = default;

    template<UserDefaultsValue T> std::optional<T> value(QAnyStringView key) const;
    template<UserDefaultsValue T> T value(QAnyStringView key, T fallback) const
    {
        return value<T>(key).value_or(std::move(fallback));
    }
    template<UserDefaultsValue T> void setValue(QAnyStringView key, const T &value);

    bool contains(QAnyStringView key) const { return stored(key).isValid(); }
    void remove(QAnyStringView key) { erase(key); }
    // A key an earlier build wrote under another name: its value moves to `to` unless `to`
    // already holds one, and `from` goes either way.
    void rename(QAnyStringView from, QAnyStringView to)
    {
        const QVariant earlier = stored(from);
        if (!earlier.isValid())
            return;
        if (!stored(to).isValid())
            store(to, earlier);
        erase(from);
    }
    // Writes pending changes out; false when the store cannot be written.
    virtual bool sync() = 0;

protected:
    // An invalid QVariant when the key is absent; otherwise a QString, or a QByteArray for bytes.
    virtual QVariant stored(QAnyStringView key) const = 0;
    virtual void store(QAnyStringView key, const QVariant &value) = 0;
    virtual void erase(QAnyStringView key) = 0;
};

#define MIRVO_USER_DEFAULTS_VALUE(Type)                                                            \
    template<> std::optional<Type> UserDefaults::value<Type>(QAnyStringView key) const;            \
    template<> void UserDefaults::setValue<Type>(QAnyStringView key, const Type &value);

MIRVO_USER_DEFAULTS_VALUE(bool)
MIRVO_USER_DEFAULTS_VALUE(int)
MIRVO_USER_DEFAULTS_VALUE(qint64)
MIRVO_USER_DEFAULTS_VALUE(double)
MIRVO_USER_DEFAULTS_VALUE(QString)
MIRVO_USER_DEFAULTS_VALUE(QByteArray)
MIRVO_USER_DEFAULTS_VALUE(QStringList)
MIRVO_USER_DEFAULTS_VALUE(QJsonObject)
MIRVO_USER_DEFAULTS_VALUE(Date)

#undef MIRVO_USER_DEFAULTS_VALUE
