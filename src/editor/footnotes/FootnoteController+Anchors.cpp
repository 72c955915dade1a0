#include "editor/footnotes/FootnoteController.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/inline/InlineItems.h"
#include "editor/textview/MirvoTextView.h"
#include "model/footnotes/FootnoteMarkerCircle.h"

#include <QtGui/QTextCursor>

void FootnoteController::deleteFootnote(const QUuid &id)
{
    const std::optional<Marker> marker = findMarker(id);
    if (!marker) {
        removeObjectFootnote(id);
        return;
    }
    // The marker goes even when the list does not hold its footnote.
    const TextRange range{marker->position, 1};
    if (!m_view.shouldChangeText(range, 0))
        return;
    NoteUndo *history = m_view.mirvoUndoManager();
    history->beginGroup();
    List kept;
    for (const InlineFootnote &footnote : std::as_const(m_footnotes)) {
        if (footnote.id != id)
            kept.append(footnote);
    }
    replaceFootnotes(kept);
    QTextCursor cursor(m_view.document());
    cursor.setPosition(int(range.location));
    cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    history->endGroup();
}

std::optional<FootnoteController::MarkerHit>
FootnoteController::markerHit(const QPointF &viewportPoint) const
{
    for (const Marker &marker : markers()) {
        const std::optional<QRectF> box = m_view.inlineItems().inlineItemBox(marker.position);
        if (box && FootnoteMarkerCircle::hits(Rect::from(*box), Point::from(viewportPoint)))
            return MarkerHit{marker.id, *box};
    }
    return std::nullopt;
}
