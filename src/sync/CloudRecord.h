#pragma once

#include "model/values/Date.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <optional>
#include <variant>

// A file that travels with a record: the local file to upload, or the downloaded copy.
struct CloudAsset
{
    QString localFile; // empty when the record came without its file
    // The server's description of the file it holds (digest, length, type): sent back as is, it
    // keeps that file in a save without its bytes travelling.
    QJsonObject stub;
    bool operator==(const CloudAsset &) const = default;
};

using CloudValue = std::variant<QString, qint64, double, Date, QByteArray, CloudAsset>;

// One record of the sync server: a type, a name unique in its zone, typed fields and the
// server's change tag (absent for a record never saved). Reading a field as another type than
// it holds gives nothing, so a mistyped value counts as missing.
struct CloudRecord
{
    QString recordType;
    QString recordName;
    std::optional<QString> changeTag;
    QMap<QString, CloudValue> fields;

    bool has(const QString &key) const { return fields.contains(key); }
    void set(const QString &key, CloudValue value) { fields.insert(key, std::move(value)); }
    // Sets the text, or clears the key for none.
    void setOptional(const QString &key, const std::optional<QString> &text);
    void setFlag(const QString &key, bool on) { set(key, qint64(on ? 1 : 0)); }
    void remove(const QString &key) { fields.remove(key); }

    std::optional<QString> string(const QString &key) const { return get<QString>(key); }
    std::optional<qint64> integer(const QString &key) const { return get<qint64>(key); }
    std::optional<double> number(const QString &key) const { return get<double>(key); }
    std::optional<Date> date(const QString &key) const { return get<Date>(key); }
    std::optional<QByteArray> bytes(const QString &key) const { return get<QByteArray>(key); }
    std::optional<CloudAsset> asset(const QString &key) const { return get<CloudAsset>(key); }
    // Any non-zero integer is true.
    std::optional<bool> flag(const QString &key) const;
    // The bytes of the asset's local file; nothing when the key is no asset with a readable file.
    std::optional<QByteArray> assetBytes(const QString &key) const;

    bool operator==(const CloudRecord &) const = default;

private:
    template<class T> std::optional<T> get(const QString &key) const
    {
        const auto found = fields.constFind(key);
        if (found == fields.cend())
            return std::nullopt;
        if (const T *value = std::get_if<T>(&*found))
            return *value;
        return std::nullopt;
    }
};

