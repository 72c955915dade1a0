#pragma once

#include "model/richtext/AttributedText.h"

#include <QtCore/QString>
#include <optional>

// A note's preview as every card shows it: the plain body, and the attributed body when the
// note's formatting is worth showing (without one the card shows the body unstyled).
struct NotePreviewPair
{
    QString body;
    std::optional<AttributedText> attributed;

    bool operator==(const NotePreviewPair &) const = default;
};

namespace NotePreviewFormat {

// Every preview font is this size times the run's scale.
inline constexpr double baseSize = 13.5;
inline constexpr double smallestScale = 0.75;
inline constexpr double largestScale = 1.9;
inline constexpr double scaleTolerance = 0.01;
// Characters (grapheme clusters) a card shows; the fan's focused card shows more.
inline constexpr qsizetype cardLength = 1800;
inline constexpr qsizetype fullLength = 24000;
inline constexpr QChar ellipsis = QChar(0x2026);
inline constexpr QStringView footnotePlaceholder = u"\u24D8";
inline constexpr QStringView tallyTextStart = u"\u2212 ";
inline constexpr QChar redactionMask = QChar(0x2588);

} // namespace NotePreviewFormat
