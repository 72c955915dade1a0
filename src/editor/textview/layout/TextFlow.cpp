/*
 * Turns the objects' wrapping rectangles into bands and hands them to the note layout, but only
 * when they differ from the last ones set. The result of that comparison is passed back to the
 * caller.
 */
#include "editor/textview/layout/TextFlow.h"

#include "editor/floating/FloatingWrapBands.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/NoteDocumentLayout.h"

TextFlow::TextFlow(MirvoTextView &view) : m_view(view) {}

bool TextFlow::setExclusionBands(const QList<Rect> &bands)
{
    if (FloatingWrapBands::bandsEqual(bands, m_exclusionBands))
        return false;
    // Kept as given and clamped only in the layout's copy, so the next comparison is between
    // unclamped bands.
    m_exclusionBands = bands;
    QList<QRectF> rects;
    rects.reserve(bands.size());
    for (const Rect &band : bands)
        rects.append(FloatingWrapBands::clamped(band).toQRectF());
    m_view.noteLayout()->setExclusionBands(rects);
    m_view.viewport()->update();
    return true;
}

bool TextFlow::wrapAroundFloatingObjects(const QList<Rect> &wrapRects)
{
    const Size inset = Size::from(m_view.textContainerInset());
    const double width = m_view.floatingLayoutWidth();
    QList<Rect> bands;
    bands.reserve(wrapRects.size());
    for (const Rect &rect : wrapRects)
        bands.append(FloatingWrapBands::band(rect, inset, width));
    return setExclusionBands(bands);
}
