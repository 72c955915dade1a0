/*
 * Builds the record's less direct accessors on its typed getters, so that a field of the wrong
 * type reads as missing here too.
 */
#include "sync/CloudRecord.h"

#include "platform/files/RegularFileRead.h"


void CloudRecord::setOptional(const QString &key, const std::optional<QString> &text)
{
    if (text)
        set(key, *text);
    else
        remove(key);
}

std::optional<bool> CloudRecord::flag(const QString &key) const
{
    // A missing flag gives nothing rather than false, so a caller can tell unset from off.
    if (const std::optional<qint64> value = integer(key))
        return *value != 0;
    return std::nullopt;
}

std::optional<QByteArray> CloudRecord::assetBytes(const QString &key) const
{
    const std::optional<CloudAsset> file = asset(key);
    // A decoded asset has an empty localFile until it is downloaded.
    if (!file || file->localFile.isEmpty())
        return std::nullopt;
    // Asset files are downloaded by us into staging; the cap only keeps a runaway file out.
    constexpr qint64 maximumAssetBytes = qint64(1) << 30;
    auto read = RegularFileRead::readRegularFile(file->localFile, maximumAssetBytes);
    if (!read)
        return std::nullopt;
    return std::move(*read);
}
