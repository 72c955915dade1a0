/*
 * Supplies a member row's colours, its accessibility text and the note a drop on it refers to.
 * Colours are borrowed from the stack thumbnail's look, and dropped texts are read by the drop
 * payload parser, so rows follow the same rules as both.
 */
#include "model/library/stacks/StackMemberLook.h"

#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/library/stacks/StackDropPayload.h"
#include "model/library/stacks/StackThumbnailLook.h"
#include "model/note/record/NoteRecord.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace StackMemberLook {

StackMemberColors colors(const NoteRecord &note, bool notesDarkMode)
{
    // The thumbnail's header and text rules are the row's tint base and text colour.
    const StackThumbnailColors look = StackThumbnailLook::colors(note, notesDarkMode);
    StackMemberColors colors{look.headerHex, look.textHex, std::nullopt};
    // The theme is set only when the note's own colour is a theme and no valid custom colour
    // overrides it; otherwise it stays empty and the hex values stand alone.
    if (StickyPalette::isTheme(note.color) && !note.validCustomColorHex())
        colors.theme = note.color;
    return colors;
}

bool hasActiveReminder(const NoteRecord &note)
{
    return std::ranges::any_of(note.reminders,
                               [](const NoteReminder &reminder) { return reminder.isEnabled; });
}

QString accessibilityValue(bool isLocked, bool hasActiveReminder)
{
    QStringList parts;
    if (isLocked)
        parts.append(QCoreApplication::translate("StackMemberLook", "Locked"));
    if (hasActiveReminder)
        parts.append(QCoreApplication::translate("StackMemberLook", "Reminders"));
    return parts.join(QStringLiteral(", "));
}

std::optional<QUuid> droppedMember(const QStringList &texts, const QList<QUuid> &members)
{
    const QList<QUuid> ids = StackDropPayload::parseNoteIDs(texts);
    // The parser has already removed repeats, so one note named twice still counts as one, while
    // two different notes give none.
    if (ids.size() != 1 || !members.contains(ids.first()))
        return std::nullopt;
    return ids.first();
}

} // namespace StackMemberLook
