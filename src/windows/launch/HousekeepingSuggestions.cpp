/*
 * Measures clutter for the launch suggestions and remembers which kinds were dismissed. Counting
 * empty notes, adding up folder sizes and wording those sizes are independent of each other.
 * Dismissals share one stored JSON object that maps each kind's raw value to the Unix time it was
 * dismissed; `recordDismissal` writes it and `isSuppressed` reads it.
 */
#include "windows/launch/HousekeepingSuggestions.h"

#include "model/note/NoteTitles.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Date.h"
#include "platform/defaults/UserDefaults.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <cmath>
#include <limits>

namespace Housekeeping {

// These strings are keys in the saved dismissals: with one renamed, earlier dismissals of that
// kind are no longer found.
QString rawValue(SuggestionKind kind)
{
    switch (kind) {
    case SuggestionKind::ManyEmptyNotes:
        return QStringLiteral("manyEmptyNotes");
    case SuggestionKind::LargeAttachments:
        return QStringLiteral("largeAttachments");
    case SuggestionKind::LargeArchives:
        return QStringLiteral("largeArchives");
    }
    return {};
}

QList<QUuid> emptyNoteIDs(const QList<NoteRecord> &notes, const QList<FloatingImage> &defaultImages)
{
    QList<QUuid> ids;
    for (const NoteRecord &note : notes) {
        if (NoteTitles::isPlaceholderTitle(note.title.trimmed()) && note.isEmptyNote(defaultImages))
            ids.append(note.id);
    }
    return ids;
}

qint64 folderSize(const QString &folder)
{
    qint64 total = 0;
    // Hidden entries are skipped, and so is everything inside a hidden folder.
    QDirIterator entries(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        // `isFile` is also true for a link to a file, so links need their own check; otherwise
        // their targets' bytes would be counted.
        if (!entry.isFile() || entry.isSymLink())
            continue;
        const qint64 size = entry.size();
        // The room left is compared before adding, because signed overflow is undefined; a sum too
        // large stays at the maximum.
        total = size > std::numeric_limits<qint64>::max() - total
                    ? std::numeric_limits<qint64>::max()
                    : total + size;
    }
    return total;
}

QString archiveSizeText(qint64 bytes)
{
    // Gigabytes are cut to one decimal and megabytes to whole tens: 1,960,000,000 gives "1.9 GB",
    // 157,000,000 gives "150 MB", and anything under 10,000,000 gives "0 MB".
    const double b = double(bytes);
    if (b >= 1e9)
        return QString::asprintf("%.1f GB", std::floor(b / 1e9 * 10) / 10);
    return QString::number(qint64(std::floor(b / 1e6 / 10) * 10)) + QStringLiteral(" MB");
}

QString attachmentsSizeText(qint64 bytes)
{
    // Rounds to the nearest value, unlike `archiveSizeText`: 1,960,000,000 gives "2.0 GB".
    if (bytes >= 1000000000)
        return QString::asprintf("%.1f GB", double(bytes) / 1e9);
    return QString::asprintf("%.0f MB", double(bytes) / 1e6);
}

bool isSuppressed(const UserDefaults &defaults, SuggestionKind kind, const Date &now)
{
    const QJsonObject dismissals = defaults.value<QJsonObject>(dismissalsKey, {});
    const QJsonValue entry = dismissals.value(rawValue(kind));
    // A kind never dismissed, or an entry that is not a number, counts as not suppressed.
    if (!entry.isDouble())
        return false;
    // A moment in the future counts as recent too.
    return now.unixSeconds() - entry.toDouble() < suppressionSeconds;
}

void recordDismissal(UserDefaults &defaults, SuggestionKind kind, const Date &now)
{
    // The whole object is read and written back, so the other kinds keep their dismissals; a
    // repeat replaces the earlier time.
    QJsonObject dismissals = defaults.value<QJsonObject>(dismissalsKey, {});
    dismissals.insert(rawValue(kind), now.unixSeconds());
    defaults.setValue(dismissalsKey, dismissals);
}

} // namespace Housekeeping
