/*
 * Deals with the places footnotes are anchored at: deleting a footnote together with its marker,
 * finding the marker under a point, and looking for new places for lost markers. Each operation
 * starts from a fresh look at the markers in the text.
 */
#include "editor/footnotes/FootnoteController.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/inline/InlineItemText.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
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
    // Asked before anything changes, so a refusal leaves both the list and the text as they were.
    if (!m_view.shouldChangeText(range, 0))
        return;
    NoteUndo &history = *m_view.mirvoUndoManager();
    // The list and the text change in one group, so a single undo brings back the footnote and its
    // marker.
    NoteUndoRegistration::beginGroup(history);
    List kept;
    for (const InlineFootnote &footnote : std::as_const(m_footnotes)) {
        if (footnote.id != id)
            kept.append(footnote);
    }
    replaceFootnotes(kept);
    QTextCursor cursor(m_view.document());
    cursor.setPosition(int(range.location));
    cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
    // Only the marker's own character goes; a space that was inserted before it stays.
    cursor.removeSelectedText();
    NoteUndoRegistration::endGroup(history);
}

std::optional<FootnoteController::MarkerHit>
FootnoteController::markerHit(const QPointF &viewportPoint) const
{
    for (const Marker &marker : markers()) {
        const std::optional<QRectF> box = m_view.inlineItems().inlineItemBox(marker.position);
        // Where the hit areas of two markers overlap, the earlier one in the text wins.
        if (box && FootnoteMarkerCircle::hits(Rect::from(*box), Point::from(viewportPoint)))
            return MarkerHit{marker.id, *box};
    }
    return std::nullopt;
}

bool FootnoteController::pressFootnoteMarker(const QPointF &point)
{
    const std::optional<MarkerHit> hit = markerHit(point);
    if (!hit)
        return false;
    Q_EMIT markerPressed(hit->id, hit->rect);
    return true;
}

void FootnoteController::recoverFootnoteMarkers()
{
    const QList<QUuid> orphans = unanchoredFootnoteIDs();
    // Placeholders go to one kind only: when checklists lost markers too, neither takes them.
    const bool checklistsLostMarkers =
        !m_view.inlineChecklistHost().checklistController().missingChecklistIDs().isEmpty();
    const QList<qsizetype> placeholders =
        orphans.isEmpty() || checklistsLostMarkers
            ? QList<qsizetype>()
            : InlineItemText::emptyObjectCharacters(*m_view.document());
    // Called even without orphans, because that empties the markerless set. With orphans but no
    // placeholders the counts differ, so the orphans are remembered as markerless.
    restoreMarkers(orphans, placeholders);
}
