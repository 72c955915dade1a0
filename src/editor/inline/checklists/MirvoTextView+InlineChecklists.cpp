/*
 * Lets the text view answer mouse events and cursor queries over inline checklists and rebind
 * their markers after a load. The view owns the controller, which checklistController makes on
 * demand; the other methods, apart from recovery, treat a missing controller as a view without
 * checklists. A press that ticks, edits or resizes sets m_inlineChecklistPressed, and the matching
 * release consumes it. That works only if the view offers both events to
 * routeInlineChecklistMouseEvent.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/TextFormats.h"
#include "editor/footnotes/FootnoteController.h"
#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/ChecklistInlineEditor.h"
#include "editor/inline/checklists/ChecklistResizeTracker.h"
#include "editor/inline/InlineItemText.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QTextDocument>

ChecklistController &MirvoTextView::checklistController()
{
    if (!m_checklistController)
        m_checklistController = std::make_unique<ChecklistController>(*this);
    return *m_checklistController;
}

QList<InlineChecklist> MirvoTextView::inlineChecklists() const
{
    // A const query does not create the controller, so asking a view that has no checklists costs
    // nothing but an empty list.
    return m_checklistController ? m_checklistController->checklists() : QList<InlineChecklist>();
}

bool MirvoTextView::routeInlineChecklistMouseEvent(QMouseEvent &event)
{
    // Reading the flag also resets it, so a second left release without a new press is not taken.
    // A right release in between does not touch the flag, because the button test fails first.
    if (event.type() == QEvent::MouseButtonRelease)
        return event.button() == Qt::LeftButton && std::exchange(m_inlineChecklistPressed, false);
    const bool press = event.type() == QEvent::MouseButtonPress;
    if (!(press || event.type() == QEvent::MouseButtonDblClick) ||
        event.button() != Qt::LeftButton || !m_checklistController)
        return false;
    // Each new left press or double click starts without a claim; the flag is set again only at
    // the end, once an action has been started.
    m_inlineChecklistPressed = false;
    ChecklistController &checklists = *m_checklistController;
    const std::optional<ChecklistController::Marker> marker = checklists.markerAt(event.position());
    if (!marker) {
        // Reached with modifiers held as well, so Shift-clicking plain text also ends the
        // selection.
        checklists.setSelectedID(std::nullopt);
        return false;
    }
    // Caps Lock and the keypad are no reason to refuse a click.
    constexpr Qt::KeyboardModifiers held =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Leaves these clicks to the view's other handling, with the selected checklist unchanged.
    if (!press || (event.modifiers() & held))
        return false;
    const ChecklistController::HitTarget hit = checklists.hitTest(event.position(), *marker);
    // Applies to each kind of hit, the background included, before the matching action runs.
    checklists.setSelectedID(marker->checklistID);
    switch (hit.kind) {
    case ChecklistController::HitKind::Circle:
        checklists.toggleItem(marker->checklistID, hit.itemID);
        break;
    case ChecklistController::HitKind::Text:
        ChecklistInlineEditor::beginEditing(*this, marker->checklistID, hit.itemID, marker->rect,
                                            hit.textRect);
        break;
    case ChecklistController::HitKind::ResizeHandle:
        ChecklistResizeTracker::begin(*this, marker->checklistID, marker->rect.width(), event);
        break;
    case ChecklistController::HitKind::Background:
        // Returns without setting the flag, so that the view handles both halves of this click
        // itself.
        return false;
    }
    m_inlineChecklistPressed = true;
    return true;
}

std::optional<Qt::CursorShape> MirvoTextView::inlineChecklistCursor(const QPointF &point) const
{
    if (!m_checklistController)
        return std::nullopt;
    const std::optional<ChecklistController::Marker> marker =
        m_checklistController->markerAt(point);
    if (!marker)
        return std::nullopt;
    switch (m_checklistController->hitTest(point, *marker).kind) {
    case ChecklistController::HitKind::Text:
        return Qt::IBeamCursor;
    case ChecklistController::HitKind::ResizeHandle:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

void MirvoTextView::recoverInlineChecklistMarkers()
{
    ChecklistController &checklists = checklistController();
    // Binds the characters that survived the load first; the IDs asked for next are then those
    // still without one.
    checklists.rebindMarkers();
    const QList<QUuid> missing = checklists.missingChecklistIDs();
    if (missing.isEmpty()) {
        // The restore step runs on this path too, with nothing to place.
        checklists.restoreMarkers({}, {});
        return;
    }
    // Placeholders go to one kind only: when footnotes lost markers too, neither takes them.
    const QList<qsizetype> placeholders = InlineItemText::emptyObjectCharacters(*document());
    const bool footnotesLostMarkers = !footnoteController().unanchoredFootnoteIDs().isEmpty();
    // One lost checklist and one placeholder are paired. With one lost and two placeholders, or
    // with a footnote also unanchored, the list passed is empty, as any pairing would be a guess.
    checklists.restoreMarkers(missing, !footnotesLostMarkers && placeholders.size() == missing.size()
                                           ? placeholders
                                           : QList<qsizetype>());
}
