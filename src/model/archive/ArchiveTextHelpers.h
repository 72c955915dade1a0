#pragma once

#include "model/values/Date.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct InlineFootnote;
struct NoteRecord;

// Small pieces the archive text and its neighbours share.

// The most recently viewed first; a note missing from the map counts as never viewed; equal
// dates keep the given order.
QList<NoteRecord> notesOrderedByLastViewed(const QList<NoteRecord> &notes,
                                           const QHash<QUuid, Date> &lastViewed);

// The footnotes whose text is more than whitespace and newlines, unchanged, in order.
QList<InlineFootnote> nonBlankFootnotes(const QList<InlineFootnote> &footnotes);

// A value within 0.01 of a whole number as that number ("240", "-2", never "-0"), else one
// decimal with a "." ("240.5"). Whole values past the 64-bit range keep every digit.
QString archiveNumberText(double value);

// A whole number, halves away from zero, past the 64-bit range written as the rounded double.
QString archiveRoundedText(double value);

// "  • ", the prefix of every list entry.
inline constexpr QStringView archiveBulletPrefix = u"  \u2022 ";
