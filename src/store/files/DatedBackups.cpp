/*
 * Takes timestamped copies of a file, and lists or prunes them by parsing the stamps back out of
 * their names. A write goes through a hidden staging file and then prunes. Listing and pruning
 * share one folder scan sorted newest first, so pruning cuts the tail of that order. Nothing is
 * remembered between calls: the file names are the whole record.
 */
#include "store/files/DatedBackups.h"

#include "model/values/Identifier.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace DatedBackups {
namespace {

const QString extension = QStringLiteral(".json");

struct Entry
{
    QString name;
    QDateTime stamp;
};

QList<Entry> entriesOf(const QString &folder, const QStringList &prefixes)
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
    QList<Entry> entries;
    for (const QString &name : names) {
        for (const QString &prefix : prefixes) {
            if (auto when = stampOfName(name, prefix)) {
                entries.append({name, *when});
                // A name that fits several prefixes is listed once.
                break;
            }
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.name > b.name;
    });
    return entries;
}

} // namespace

QString stamp(const QDateTime &moment)
{
    return moment.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

std::optional<QDateTime> parseStamp(QStringView text)
{
    // Checks the shape before the calendar: 20240231-000000 has the right shape, but QDate rejects
    // 31 February.
    if (text.size() != 15 || text.at(8) != u'-')
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i != 8 && !text.at(i).isDigit())
            return std::nullopt;
    }
    const QDate date = QDate::fromString(text.left(8).toString(), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(text.mid(9).toString(), QStringLiteral("HHmmss"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

std::optional<QDateTime> stampOfName(QStringView fileName, QStringView prefix)
{
    if (!fileName.startsWith(prefix) || !fileName.endsWith(extension))
        return std::nullopt;
    const QStringView rest = fileName.mid(prefix.size());
    if (!rest.startsWith(u'-'))
        return std::nullopt;
    // For the prefix "notes", "notes-20240131-235959.json" leaves a rest of 21 characters; without
    // the hyphen and the 5 of the extension, the 15 of the stamp remain.
    return parseStamp(rest.mid(1, rest.size() - 1 - extension.size()));
}

void write(const QString &file, const QString &folder, const QString &prefix,
           const QString &stampText, int keep)
{
    const QFileInfo source(file);
    // Returning here skips the pruning too, so a missing or tiny source costs no older backup.
    if (!source.isFile() || source.size() < minimumBytes)
        return;
    QDir().mkpath(folder);
    const QString destination = folder + u'/' + prefix + u'-' + stampText + extension;
    if (!QFileInfo::exists(destination)) {
        // The staging name ends in ".tmp", so a copy cut short cannot be taken for a backup.
        const QString staging = folder + QStringLiteral("/.") + prefix + u'-' +
                                Identifier::text(Identifier::make()) + QStringLiteral(".tmp");
        if (QFile::copy(file, staging))
            QFile::rename(staging, destination);
        // Clears what a failed copy or rename left behind; after a successful rename nothing has
        // this name.
        StoreFiles::removeItemIgnoringErrors(staging);
    }
    prune(folder, prefix, keep);
}

void prune(const QString &folder, const QString &prefix, int keep)
{
    const QList<Entry> entries = entriesOf(folder, {prefix});
    // With `keep` 10 and 12 entries, indexes 10 and 11 are removed. A negative `keep` counts as 0
    // and removes them all.
    for (qsizetype i = std::max(keep, 0); i < entries.size(); ++i)
        QFile::remove(folder + u'/' + entries.at(i).name);
}

QStringList newestFirst(const QString &folder, const QStringList &prefixes)
{
    QStringList paths;
    for (const Entry &entry : entriesOf(folder, prefixes))
        paths.append(folder + u'/' + entry.name);
    return paths;
}

} // namespace DatedBackups
