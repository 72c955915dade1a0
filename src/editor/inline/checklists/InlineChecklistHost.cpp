/*
 * Passes clicks, cursor queries and the recovery after a load on to the checklist controller of
 * one view. A click is first matched to a marker and then to a part of that checklist, and the
 * kind of part decides between ticking, editing and resizing. Clicks, cursor queries and the list
 * of records leave the controller unmade, while recovery makes it. m_pressed ties a press taken
 * here to its release, so the view has to send both through the router.
 */
#include "editor/inline/checklists/InlineChecklistHost.h"

#include "editor/footnotes/FootnoteController.h"
#include "editor/formatting/TextFormats.h"
#include "editor/inline/InlineItemText.h"
#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/ChecklistInlineEditor.h"
#include "editor/inline/checklists/ChecklistResizeTracker.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QTextDocument>

InlineChecklistHost::InlineChecklistHost(MirvoTextView &view) : m_view(view) {}

// Defined here, where ChecklistController is a complete type, because the unique_ptr member needs
// that to delete it.
InlineChecklistHost::~InlineChecklistHost() = default;

ChecklistController &InlineChecklistHost::checklistController()
{
    if (!m_controller)
        m_controller = std::make_unique<ChecklistController>(m_view);
    return *m_controller;
}

QList<InlineChecklist> InlineChecklistHost::inlineChecklists() const
{
    return m_controller ? m_controller->checklists() : QList<InlineChecklist>();
}

bool InlineChecklistHost::routeInlineChecklistMouseEvent(QMouseEvent &event)
{
    // The flag is cleared as it is read, so one press claims at most one release. The button is
    // tested first, so letting go of another button leaves the claim for the left one in place.
    if (event.type() == QEvent::MouseButtonRelease)
        return event.button() == Qt::LeftButton && std::exchange(m_pressed, false);
    const bool press = event.type() == QEvent::MouseButtonPress;
    if (!(press || event.type() == QEvent::MouseButtonDblClick) ||
        event.button() != Qt::LeftButton || !m_controller)
        return false;
    // Cleared before the outcome is known, so that no early return below leaves a claim from an
    // earlier press.
    m_pressed = false;
    ChecklistController &checklists = *m_controller;
    const std::optional<ChecklistController::Marker> marker = checklists.markerAt(event.position());
    if (!marker) {
        // Comes before the tests for double clicks and modifiers, so those end the selection too
        // when they land off every checklist.
        checklists.setSelectedID(std::nullopt);
        return false;
    }
    // Caps Lock and the keypad are no reason to refuse a click.
    constexpr Qt::KeyboardModifiers held =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // A double click or a modified click on a checklist goes on to the caller and leaves the
    // selection as it was.
    if (!press || (event.modifiers() & held))
        return false;
    const ChecklistController::HitTarget hit = checklists.hitTest(event.position(), *marker);
    checklists.setSelectedID(marker->checklistID);
    switch (hit.kind) {
    case ChecklistController::HitKind::Circle:
        checklists.toggleItem(marker->checklistID, hit.itemID);
        break;
    case ChecklistController::HitKind::Text:
        ChecklistInlineEditor::beginEditing(m_view, marker->checklistID, hit.itemID, marker->rect,
                                            hit.textRect);
        break;
    case ChecklistController::HitKind::ResizeHandle:
        ChecklistResizeTracker::begin(m_view, marker->checklistID, marker->rect.width(), event);
        break;
    case ChecklistController::HitKind::Background:
        // The checklist is selected by now, but m_pressed stays false, so the release goes on to
        // the caller just as the press does.
        return false;
    }
    m_pressed = true;
    return true;
}

std::optional<Qt::CursorShape>
InlineChecklistHost::inlineChecklistCursor(const QPointF &point) const
{
    if (!m_controller)
        return std::nullopt;
    const std::optional<ChecklistController::Marker> marker = m_controller->markerAt(point);
    if (!marker)
        return std::nullopt;
    switch (m_controller->hitTest(point, *marker).kind) {
    case ChecklistController::HitKind::Text:
        return Qt::IBeamCursor;
    case ChecklistController::HitKind::ResizeHandle:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

void InlineChecklistHost::recoverInlineChecklistMarkers()
{
    ChecklistController &checklists = checklistController();
    // Has to come before the question of what is missing, so that characters still in the text
    // have been given their checklists first.
    checklists.rebindMarkers();
    const QList<QUuid> missing = checklists.missingChecklistIDs();
    if (missing.isEmpty()) {
        checklists.restoreMarkers({}, {});
        return;
    }
    // Placeholders go to one kind only: when footnotes lost markers too, neither takes them.
    const QList<qsizetype> placeholders = InlineItemText::emptyObjectCharacters(*m_view.document());
    const bool footnotesLostMarkers =
        !m_view.footnoteController().unanchoredFootnoteIDs().isEmpty();
    // The counts must agree: two missing checklists and two placeholders are paired, while two and
    // three pass an empty list, since nothing tells which placeholder to leave out.
    checklists.restoreMarkers(missing,
                              !footnotesLostMarkers && placeholders.size() == missing.size()
                                  ? placeholders
                                  : QList<qsizetype>());
}
