#pragma once

#include <QtCore/QList>
#include <QtCore/qglobal.h>

class AttributedText;
struct FloatingDivider;

// Floating dividers in the text handed to the Markdown conversion: a marker line (U+FDD0 on a
// line of its own) before the first text line that lies below the divider, which the body
// renderer turns into a rule.

// One laid-out line of text: where it starts and its top in the text view.
struct MarkdownTextLine
{
    qsizetype location = 0;
    double top = 0;
};

// A line belongs below a divider when its top is at least this far below the divider's y.
inline constexpr double markdownDividerLineGap = 22;

// For each divider in order: the start of the first line whose top is at least y + 22, or
// the text's length when no line is that low.
QList<qsizetype> markdownDividerLocations(const QList<MarkdownTextLine> &lines,
                                          const QList<FloatingDivider> &dividers,
                                          qsizetype textLength);

// The text with a plain marker line at each location: the marker and a line feed, or at the
// end of the text a line feed and the marker.
AttributedText insertingMarkdownDividerMarkers(const AttributedText &text,
                                               QList<qsizetype> locations);
