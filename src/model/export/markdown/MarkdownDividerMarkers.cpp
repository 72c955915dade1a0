/*
 * Finds where floating dividers fall among the laid-out lines and inserts a marker line at each
 * place. The first function turns heights into text locations; the second expects locations that
 * refer to the text before any marker is in it.
 */
#include "model/export/markdown/MarkdownDividerMarkers.h"

#include "model/export/markdown/MarkdownText.h"
#include "model/objects/FloatingDivider.h"
#include "model/richtext/AttributedText.h"

#include <algorithm>
#include <functional>

QList<qsizetype> markdownDividerLocations(const QList<MarkdownTextLine> &lines,
                                          const QList<FloatingDivider> &dividers,
                                          qsizetype textLength)
{
    QList<qsizetype> locations;
    locations.reserve(dividers.size());
    for (const FloatingDivider &divider : dividers) {
        const double lowest = divider.y + markdownDividerLineGap;
        // Relies on lines ordered from top to bottom. A divider at y 100 needs a top of at least
        // 122, so of the tops 96, 118 and 140 the third line is taken.
        const auto below = std::find_if(lines.cbegin(), lines.cend(),
                                        [lowest](const auto &line) { return line.top >= lowest; });
        locations.append(below == lines.cend() ? textLength : below->location);
    }
    return locations;
}

AttributedText insertingMarkdownDividerMarkers(const AttributedText &text,
                                               QList<qsizetype> locations)
{
    AttributedText marked = text;
    // From the end, so the places still to do stay where they were.
    std::sort(locations.begin(), locations.end(), std::greater<>());
    for (const qsizetype location : std::as_const(locations)) {
        if (location < 0 || location > text.length())
            continue;
        // Equal locations get one marker line each: two at the end of "a" give "a", marker, marker
        // on three lines.
        const QString line = location == text.length() ? QString(u'\n' + markdownDividerMarker())
                                                       : QString(markdownDividerMarker() + u'\n');
        marked.insert(location, AttributedText(line));
    }
    return marked;
}
