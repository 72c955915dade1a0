#pragma once

#include <QtCore/QString>

struct NoteRecord;

// What a stack thumbnail's miniature of one note is drawn from: its colours as hex and the cut
// of its text.
struct StackThumbnailColors
{
    QString paperHex;
    QString headerHex;
    QString textHex;

    bool operator==(const StackThumbnailColors &) const = default;
};

namespace StackThumbnailLook {

// The excerpt is at most this many UTF-16 units, so a long note lays out as fast as a short one.
inline constexpr qsizetype excerptLimit = 160;

// A valid custom colour decides through its theme; otherwise the note's colour, whose dark paper
// serves for both paper and header (and its dark accent for the text) in the notes' dark mode.
StackThumbnailColors colors(const NoteRecord &note, bool notesDarkMode);

// The body without attachment marks (U+FFFC), cut at the last character boundary at or before
// 160 units: a character is never split.
QString excerpt(QStringView body);

} // namespace StackThumbnailLook
