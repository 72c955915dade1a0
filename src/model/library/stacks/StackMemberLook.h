#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <optional>

enum class StickyColor : quint8;
struct NoteRecord;

// What a row of the Stacks pane's member list is coloured from: the hex its selection tint is
// made from (with the note's theme when it has one) and the note's own text colour.
struct StackMemberColors
{
    QString tintBaseHex;
    QString textHex;
    std::optional<StickyColor> theme;

    bool operator==(const StackMemberColors &) const = default;
};

namespace StackMemberLook {

// A valid custom colour decides through its theme; otherwise the note's colour, whose dark paper
// and dark accent stand in for header and text in the notes' dark mode.
StackMemberColors colors(const NoteRecord &note, bool notesDarkMode);
bool hasActiveReminder(const NoteRecord &note);
// "Locked", "Reminders", those that apply, joined by ", ".
QString accessibilityValue(bool isLocked, bool hasActiveReminder);

// The member that texts dropped on a row move: exactly one note, and one of `members`.
std::optional<QUuid> droppedMember(const QStringList &texts, const QList<QUuid> &members);

} // namespace StackMemberLook
