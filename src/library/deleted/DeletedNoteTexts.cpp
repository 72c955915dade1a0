/*
 * Turns an entry and the current time into the short texts shown and spoken for it. All wording of
 * the days goes through daysLeft, which copes with unusable dates, so the painted text and the
 * accessible summary agree for the same moment.
 */
#include "library/deleted/DeletedNoteTexts.h"

#include "model/noteinfo/ByteCountText.h"
#include "model/values/TranslationContext.h"
#include "store/deleted/DeletedNoteEntry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double deletedNoteTextsSecondsPerDay = 86400;
// Far past any real count, and safe to convert to a 64-bit integer.
constexpr double deletedNoteTextsMaxDays = 1e15;

constexpr TranslationContext deletedNoteTextsTr("DeletedNoteTexts");

} // namespace

namespace DeletedNoteTexts {

qint64 daysLeft(const DeletedNoteEntry &entry, Date now)
{
    double expiry = entry.expiresAt.secondsSinceReference();
    if (!std::isfinite(expiry))
        expiry = entry.deletedAt.secondsSinceReference() + DeletedNoteEntry::retentionSeconds;
    // Rounding up counts a started day as whole: 90000 seconds left is 1.04 days and gives 2, one
    // second left gives 1, and the exact expiry gives 0.
    const double days =
        std::ceil((expiry - now.secondsSinceReference()) / deletedNoteTextsSecondsPerDay);
    // Tested before the clamp, because NaN passes through a clamp and converting it to an integer
    // is undefined. Infinite values do get clamped.
    if (std::isnan(days))
        return qint64(DeletedNoteEntry::retentionSeconds / deletedNoteTextsSecondsPerDay);
    return qint64(std::clamp(days, -deletedNoteTextsMaxDays, deletedNoteTextsMaxDays));
}

QString daysLeftText(const DeletedNoteEntry &entry, Date now)
{
    const qint64 days = daysLeft(entry, now);
    if (days < 1)
        return deletedNoteTextsTr("Deletes today");
    if (days == 1)
        return deletedNoteTextsTr("1 day left");
    return deletedNoteTextsTr("%1 days left").arg(days);
}

QString storageSizeText(const DeletedNoteEntry &entry)
{
    return ByteCountText::text(std::max<qint64>(entry.storageBytes, 0));
}

QString accessibilitySummary(const DeletedNoteEntry &entry, Date now)
{
    return entry.displayTitle + QStringLiteral(", ") + daysLeftText(entry, now) +
           QStringLiteral(", ") + storageSizeText(entry);
}

} // namespace DeletedNoteTexts
