/*
 * Holds the title band's state and measures the headroom the first line needs. Changing the band
 * readjusts the caret and repaints the viewport, after both values are stored. The headroom is the
 * largest glyph rise among the line's font runs, cached against a snapshot of their text and
 * fonts.
 */
#include "editor/title/EmbeddedTitleBand.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextCaret.h"
#include "editor/title/EmbeddedTitleMetrics.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

constexpr double firstLineMaximumHeadroom = 12;
constexpr int firstLineMeasuredLength = 240;

double firstLineHeadroomPoints(double rise)
{
    // Limits the rise to 0 to 12 and rounds up to whole points: 3.2 gives 4, 15 gives 12 and a
    // negative rise gives 0.
    return std::ceil(std::clamp(rise, 0.0, firstLineMaximumHeadroom));
}

} // namespace

EmbeddedTitleBand::EmbeddedTitleBand(MirvoTextView &view) : m_view(view) {}

EmbeddedTitleBand &EmbeddedTitleBand::of(const MirvoTextView &view)
{
    return view.embeddedTitleBand();
}

void EmbeddedTitleBand::set(bool alwaysShown, double height)
{
    m_alwaysShown = alwaysShown;
    m_height = height;
    m_view.caret().adjustInsertionIndicators();
    m_view.viewport()->update();
}

std::optional<QRectF> EmbeddedTitleBand::rect() const
{
    // Written as a negated comparison, so a NaN height also counts as no band.
    if (!m_alwaysShown || !(m_height > 0))
        return std::nullopt;
    // Starts at the visible top, so the band moves through the view's coordinates as the note
    // scrolls.
    return QRectF(0, m_view.visibleTop(), m_view.width(), m_height);
}

// The first line's characters with their fonts, up to the first line feed or 240 characters.
double EmbeddedTitleBand::firstLineHeadroom() const
{
    const QTextBlock first = m_view.document()->firstBlock();
    const QString text = first.text().left(firstLineMeasuredLength);
    // An empty line has no runs to measure, so sample letters in the default font stand in; this
    // result bypasses the cache.
    if (text.isEmpty())
        return firstLineHeadroomPoints(EmbeddedTitleMetrics::glyphRiseAboveAscender(
            m_view.document()->defaultFont(), QStringLiteral("Mljfí")));

    QString snapshot = text;
    QList<std::pair<QFont, QString>> runs;
    for (auto fragment = first.begin(); !fragment.atEnd(); ++fragment) {
        const QTextFragment piece = fragment.fragment();
        const int start = piece.position() - first.position();
        if (start >= text.size())
            break;
        const QFont font = piece.charFormat().font();
        // Cuts a run that crosses the limit: one starting at 230 with 50 characters adds only 10.
        runs.append({font, text.mid(start, std::min<int>(piece.length(), text.size() - start))});
        // The null character keeps each font key apart from what precedes it.
        snapshot += QChar(0) + font.key();
    }
    if (m_cachedFirstLineSnapshot == snapshot)
        return m_cachedFirstLineOvershoot;
    double rise = 0;
    for (const auto &[font, runText] : runs)
        rise =
            std::max(rise, std::clamp(EmbeddedTitleMetrics::glyphRiseAboveAscender(font, runText),
                                      0.0, firstLineMaximumHeadroom));
    m_cachedFirstLineSnapshot = snapshot;
    m_cachedFirstLineOvershoot = firstLineHeadroomPoints(rise);
    return m_cachedFirstLineOvershoot;
}
