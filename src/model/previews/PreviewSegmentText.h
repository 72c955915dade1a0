#pragma once

#include "model/richtext/AttributedText.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

struct Rgb;

// The text a card shows for a range of its preview lines: search words highlighted, links
// underlined and marked so that the renderer can record where it drew them. Pure.
namespace PreviewSegmentText {

// Marks a run as a styled link. It carries nothing: all marks are equal and hash alike.
struct FanHyperlinkAttribute
{
    bool operator==(const FanHyperlinkAttribute &) const = default;
};
inline size_t qHash(FanHyperlinkAttribute, size_t seed = 0) noexcept
{
    return seed;
}

// A run of the display text that carries the mark; UTF-16 units of `DisplayText::text`.
struct MarkedRun
{
    qsizetype location = 0;
    qsizetype length = 0;
    FanHyperlinkAttribute mark;

    qsizetype end() const { return location + length; }
    bool operator==(const MarkedRun &) const = default;
};

struct DisplayText
{
    AttributedText text;
    // Shown as it stands: no attribute of the text is applied and nothing is interpreted.
    bool literal = false;
    QList<MarkedRun> markedRuns; // in text order, never overlapping

    // The mark of the character at index, when a marked run holds it.
    std::optional<FanHyperlinkAttribute> hyperlinkAt(qsizetype index) const;

    bool operator==(const DisplayText &) const = default;
};

// Lines first up to, not including, end, joined by line feeds. The attributed lines are used
// when there is one per line; a range outside the lines is cut to them.
DisplayText segmentText(const QStringList &lines,
                        const std::optional<QList<AttributedText>> &attributedLines,
                        qsizetype first, qsizetype end, QStringView query,
                        const Rgb &highlightColor);

// Every occurrence of each word of the query, case and diacritics ignored, gets the colour as
// its foreground and the colour at 0.28 opacity as its background. Matches cover whole
// characters of the text as the user sees them.
AttributedText highlightSearchMatches(const AttributedText &text, QStringView query,
                                      const Rgb &highlightColor);

// Link runs underlined with a single line in the text's own colour and marked; their links stay.
DisplayText linkStyledText(const AttributedText &text);

bool attributedTextHasLinks(const std::optional<AttributedText> &text);

} // namespace PreviewSegmentText
