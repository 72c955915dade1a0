/*
 * Works out the extra space above the first line for glyphs that rise over their font's ascender.
 * The line is split into runs of one font, the highest rise wins, and the result is cached until
 * the text or a font changes.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/title/EmbeddedTitleMetrics.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

constexpr double firstLineMaximumHeadroom = 12;
constexpr int firstLineMeasuredLength = 240;

// Rounds up to whole points within 0 to 12: 3.2 gives 4, -1 gives 0 and 15 gives 12.
double firstLineHeadroomPoints(double rise)
{
    return std::ceil(std::clamp(rise, 0.0, firstLineMaximumHeadroom));
}

} // namespace

// The first line's characters with their fonts, up to the first line feed or 240 characters.
double MirvoTextView::firstLineHeadroom() const
{
    const QTextBlock first = document()->firstBlock();
    const QString text = first.text().left(firstLineMeasuredLength);
    // An empty line has no glyphs to measure, so a sample string in the default font stands in,
    // and the cache is left alone.
    if (text.isEmpty())
        return firstLineHeadroomPoints(EmbeddedTitleMetrics::glyphRiseAboveAscender(
            document()->defaultFont(), QStringLiteral("Mljfí")));

    QString snapshot = text;
    QList<std::pair<QFont, QString>> runs;
    for (auto fragment = first.begin(); !fragment.atEnd(); ++fragment) {
        const QTextFragment piece = fragment.fragment();
        const int start = piece.position() - first.position();
        if (start >= text.size())
            break;
        const QFont font = piece.charFormat().font();
        runs.append({font, text.mid(start, std::min<int>(piece.length(), text.size() - start))});
        // The font keys are part of the cache key, so a font change alone forces a new
        // measurement.
        snapshot += QChar(0) + font.key();
    }
    if (m_cachedFirstLineSnapshot == snapshot)
        return m_cachedFirstLineOvershoot;
    double rise = 0;
    for (const auto &[font, runText] : runs)
        rise = std::max(rise, std::clamp(EmbeddedTitleMetrics::glyphRiseAboveAscender(font, runText),
                                         0.0, firstLineMaximumHeadroom));
    m_cachedFirstLineSnapshot = snapshot;
    m_cachedFirstLineOvershoot = firstLineHeadroomPoints(rise);
    return m_cachedFirstLineOvershoot;
}
