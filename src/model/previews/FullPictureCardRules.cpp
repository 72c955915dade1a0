/*
 * Answers the questions a note card asks while it is drawn, each from the note's preview or from
 * plain numbers, without keeping state. The badge count feeds the title's side margin, so the two
 * have to agree on which badges exist. The footer's date text first turns both moments into days
 * and then picks a format from those days.
 */
#include "model/previews/FullPictureCardRules.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/previews/NotePreview.h"
#include "model/values/TranslationContext.h"

#include <algorithm>

namespace FullPictureCardRules {

namespace {

constexpr double cardBadgeBoxSide = 14;
constexpr double cardBadgeRowSpacing = 4;
constexpr double darkCardBorderBlend = 0.32;

constexpr TranslationContext fullPictureCardText("FullPictureCard");

} // namespace

QString displayTitle(const QString &title)
{
    // Trimming only decides whether the title is blank; a title that is shown keeps its outer
    // spaces.
    return title.trimmed().isEmpty() ? fullPictureCardText("Untitled") : title;
}

int badgeCount(const NotePreview &note)
{
    return int(note.isPinned) + int(note.hasReminders);
}

double titleSideMargin(int badgeCount, double scale)
{
    // Two badges at scale 1 take (14 + 4) × 2 = 36 points on each side; without badges the margin
    // is 0.
    return (cardBadgeBoxSide + cardBadgeRowSpacing) * scale * badgeCount;
}

double reminderBadgeInset(double scale)
{
    // The hit area does not scale while the box does: 7 points at scale 1, 3.5 at scale 1.5, and 0
    // from scale 2 up.
    return std::max(0.0, (reminderBadgeHitSide - cardBadgeBoxSide * scale) / 2);
}

QString reminderBadgeSymbol(const NotePreview &note)
{
    return note.remindersSilenced ? QStringLiteral("zzz") : QStringLiteral("alarm.fill");
}

QString reminderBadgeLabel(const NotePreview &note)
{
    return note.remindersSilenced ? fullPictureCardText("Reminders silenced")
                                  : fullPictureCardText("Has active reminders");
}

QString reminderBadgeTooltip(const NotePreview &note)
{
    // A tooltip that is set but empty is kept; the label replaces only an absent one.
    return note.reminderTooltip.value_or(reminderBadgeLabel(note));
}

bool isLockedOut(const NotePreview &note)
{
    return note.isLocked && !note.isSessionUnlocked;
}

Rgb textColor(const NotePreview &note)
{
    return ColorMath::colorFromHex(note.textHex);
}

Rgb borderColor(const NotePreview &note)
{
    const Rgb resolved = ColorMath::colorFromHex(note.resolvedBorderHex);
    if (!note.isRenderingDark)
        return resolved;
    return blendColor(resolved, ColorMath::colorFromHex(note.properBorderHex), darkCardBorderBlend);
}

CardTimeTexts::CardDateFormat modifiedDateFormat(QDate modified, QDate today)
{
    using Format = CardTimeTexts::CardDateFormat;
    // Has to be tested before the year, as today also lies in this year. Seen on 1 January, the
    // day before already gets the full date, because its year differs.
    if (modified == today)
        return Format::time;
    return modified.year() == today.year() ? Format::monthDay : Format::fullDate;
}

QString modifiedDateText(const CardTimeTexts &texts, Date modified, Date now)
{
    return texts.cardDate(modified,
                          modifiedDateFormat(texts.localDay(modified), texts.localDay(now)));
}

} // namespace FullPictureCardRules
