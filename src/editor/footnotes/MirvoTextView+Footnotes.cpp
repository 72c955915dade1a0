/*
 * Repairs footnote markers lost from the text, gives access to the footnote balloon's source, and
 * turns a press on a marker into a signal. The controller finds and restores the markers, while
 * the source held by the view reacts to the balloon.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/footnotes/FootnoteController.h"
#include "editor/footnotes/TextViewFootnoteSource.h"
#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/InlineItemText.h"

void MirvoTextView::recoverFootnoteMarkers()
{
    FootnoteController &footnotes = footnoteController();
    const QList<QUuid> orphans = footnotes.unanchoredFootnoteIDs();
    // Placeholders go to one kind only: when checklists lost markers too, neither takes them.
    const bool checklistsLostMarkers = !checklistController().missingChecklistIDs().isEmpty();
    const QList<qsizetype> placeholders = orphans.isEmpty() || checklistsLostMarkers
                                              ? QList<qsizetype>()
                                              : InlineItemText::emptyObjectCharacters(*document());
    footnotes.restoreMarkers(orphans, placeholders);
}

FootnoteBalloonSource &MirvoTextView::footnoteSource() const
{
    return *m_footnoteSource;
}

void MirvoTextView::closeFootnoteBalloon()
{
    m_footnoteSource->closeBalloon();
}

// Returns true only when the point hits a marker, and then emits the controller's own signal with
// the marker's id and rectangle. The balloon opens or closes through whoever is connected to that
// signal.
bool MirvoTextView::pressFootnoteMarker(const QPointF &point)
{
    const std::optional<FootnoteController::MarkerHit> hit = m_footnoteController->markerHit(point);
    if (!hit)
        return false;
    Q_EMIT m_footnoteController->markerPressed(hit->id, hit->rect);
    return true;
}
