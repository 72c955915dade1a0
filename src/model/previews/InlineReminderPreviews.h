#pragma once

#include "model/previews/fan/FanInlinePreviews.h"
#include "model/values/Date.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <optional>

class ReminderDateTexts;
struct NoteRecord;
struct NoteReminder;
struct TextReminderAnchorPosition;

// A note's text-anchored reminders as the capsules its cards show in their text, and the
// floating objects an enabled reminder points at.
namespace InlineReminderPreviews {

// One reminder shown inline, and where it sorts: at its anchor's start in the text, or (without
// a stored position) after every anchored one, in reminder order.
struct InlineReminderEntry
{
    qint64 sortLocation = 0;
    qint64 reminderIndex = 0;
    FanInlineReminderPreview preview;

    bool operator==(const InlineReminderEntry &) const = default;
};

// Only a reminder made inline (it has a source phrase) on a text anchor is shown. Its label is
// the text the anchor covers, else its fire-date marker seen from `now`.
std::optional<InlineReminderEntry>
inlineReminderEntry(qint64 index, const NoteReminder &reminder,
                    const QHash<QUuid, TextReminderAnchorPosition> &positions, const QString &text,
                    qsizetype reminderCount, Date now, const ReminderDateTexts &texts);

// In text order; none for a locked note the user has not unlocked.
QList<FanInlineReminderPreview> inlineReminderPreviews(const NoteRecord &record,
                                                       bool sessionUnlocked, Date now,
                                                       const ReminderDateTexts &texts);

// The objects enabled reminders point at; a checklist item's reminder marks its checklist.
QSet<QUuid> reminderAnchoredObjectIDs(const NoteRecord &record);

} // namespace InlineReminderPreviews
