#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

// Copies of the store files taken at each launch, in the folder "Backups", named
// "<prefix>-yyyyMMdd-HHmmss.json" with the stamp in UTC so a clock or zone change can never
// make an older copy look newer. Each prefix is ordered and pruned on its own, by the stamp
// its names parse to.
namespace DatedBackups {

inline constexpr int keepPerPrefix = 10;
// Files this small hold no notes worth keeping and would push real backups out.
inline constexpr qint64 minimumBytes = 201;

QString stamp(const QDateTime &moment);
std::optional<QDateTime> parseStamp(QStringView text);
// The stamp of "<prefix>-<stamp>.json", or nothing when the name is not of that prefix.
std::optional<QDateTime> stampOfName(QStringView fileName, QStringView prefix);

// Copies `file` to "<prefix>-<stamp>.json" unless that exists or the file is missing or
// smaller than `minimumBytes`, then keeps only the newest `keep` backups of the prefix.
// Never fails outward: a backup that cannot be taken is simply missing.
void write(const QString &file, const QString &folder, const QString &prefix, const QString &stamp,
           int keep);
void prune(const QString &folder, const QString &prefix, int keep);

// Paths of the backups of any of `prefixes`, newest stamp first (a tie goes to the later
// name); hidden staging files are never listed.
QStringList newestFirst(const QString &folder, const QStringList &prefixes);

} // namespace DatedBackups
