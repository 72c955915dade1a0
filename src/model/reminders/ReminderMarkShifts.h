#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct InlineKeyword;
struct TextReminderAnchorPosition;

// What a replacement of (location, oldLength) by newLength characters does to the places a
// closed note keeps beside its text, and whether an inline reminder's marker already reads as
// it should. Pure; offsets count UTF-16 units.
namespace ReminderMarks {

// The anchor's own position becomes the replacement (appended when it had none); positions
// from the replaced range's end on move by the change in length, never below 0; positions
// starting before that end stay as they were. Sorted stably by location.
QList<TextReminderAnchorPosition>
shiftedAnchorPositions(const QList<TextReminderAnchorPosition> &positions, qint64 location,
                       qint64 oldLength, qint64 newLocation, qint64 newLength,
                       const std::optional<QUuid> &anchor);

// Keywords before the range stay, those after it move, those overlapping it are dropped.
QList<InlineKeyword> shiftedInlineKeywords(const QList<InlineKeyword> &keywords, qint64 location,
                                           qint64 oldLength, qint64 newLength);

// True when an anchored marker's range lies in the text and reads as the label.
bool markerIsCurrent(const QString &text, qint64 location, qint64 length,
                     const std::optional<QUuid> &anchor, const QString &label);

} // namespace ReminderMarks
