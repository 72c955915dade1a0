#pragma once

#include "model/objects/cards/CardTimeTexts.h"
#include "model/values/Rgb.h"

#include <QtCore/QDate>
#include <QtCore/QString>

struct NotePreview;

// The plain rules of the Full Picture's note card: its title text, how much room its header
// badges take, its colours, whether its content is locked away, and which date text its footer
// shows. Lengths are in points at the card's scale.
namespace FullPictureCardRules {

// The title as written, or "Untitled" when it holds nothing but white space.
QString displayTitle(const QString &title);

// One for the pin, one for the reminders.
int badgeCount(const NotePreview &note);
// The room kept on each side of the centred title, so it never runs under the badges.
double titleSideMargin(int badgeCount, double scale);
// How far the reminder badge's 28-point hit area reaches past the 14-point box it takes in the
// row; none once that box is as large as the hit area.
double reminderBadgeInset(double scale);
inline constexpr double reminderBadgeHitSide = 28;

// The symbol, the accessible label and the tooltip of the reminder badge.
QString reminderBadgeSymbol(const NotePreview &note);
QString reminderBadgeLabel(const NotePreview &note);
QString reminderBadgeTooltip(const NotePreview &note);

// Locked and not unlocked for this session: the card shows none of the content.
bool isLockedOut(const NotePreview &note);

Rgb textColor(const NotePreview &note);
// On dark paper the resolved border leans 32% toward the light-mode border.
Rgb borderColor(const NotePreview &note);

// Today the time, this year the month and day, any other year (past or future) the full date.
CardTimeTexts::CardDateFormat modifiedDateFormat(QDate modified, QDate today);
// The footer's date, the days taken in the texts' zone.
QString modifiedDateText(const CardTimeTexts &texts, Date modified, Date now);

} // namespace FullPictureCardRules
