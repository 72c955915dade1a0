/*
 * Sends left presses on inline checklists to their controller and puts lost checklist markers back
 * into the text. A press looks up the marker under the pointer, selects its checklist and, by the
 * part hit, toggles an item, opens the text editor or starts a resize. m_inlineChecklistPressed
 * links a press that was taken to its release, so the text does not see half a click. Listing,
 * cursor and mouse code leave an absent controller absent, while marker recovery makes one.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/TextFormats.h"
#include "editor/inline/ChecklistController.h"
#include "editor/inline/ChecklistInlineEditor.h"
#include "editor/inline/ChecklistResizeTracker.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QTextDocument>

namespace {

// Object characters with nothing real behind them: no attachment at all, or a plain one
// without a file. A load that lost a checklist's marker leaves one of these in its place.
QList<qsizetype> placeholderCharacters(const QTextDocument &document, const QString &text)
{
    QList<qsizetype> placeholders;
    for (qsizetype at = text.indexOf(QChar::ObjectReplacementCharacter); at >= 0;
         at = text.indexOf(QChar::ObjectReplacementCharacter, at + 1)) {
        // Each object character is judged by its own format, and the forward scan leaves the
        // positions in ascending order.
        const QTextCharFormat format = TextFormats::formatAt(document, at);
        if (format.objectType() == QTextFormat::NoObject) {
            placeholders.append(at);
            continue;
        }
        // An object for which the bridge finds no attachment is not counted, so it can't be taken
        // over by a checklist.
        const std::optional<TextAttachment> attachment =
            TextDocumentBridge::attachment(document, format);
        if (attachment && attachment->isPlaceholder())
            placeholders.append(at);
    }
    return placeholders;
}

} // namespace

ChecklistController &MirvoTextView::checklistController()
{
    // Made on first use, so asking for the controller creates it; code that should do nothing for
    // a text without one tests m_checklistController instead.
    if (!m_checklistController)
        m_checklistController = std::make_unique<ChecklistController>(*this);
    return *m_checklistController;
}

QList<InlineChecklist> MirvoTextView::inlineChecklists() const
{
    return m_checklistController ? m_checklistController->checklists() : QList<InlineChecklist>();
}

bool MirvoTextView::routeInlineChecklistMouseEvent(QMouseEvent &event)
{
    // The exchange clears the flag as it reads it, so one taken press claims one release. The
    // button is tested first, so releasing another button leaves the flag set.
    if (event.type() == QEvent::MouseButtonRelease)
        return event.button() == Qt::LeftButton && std::exchange(m_inlineChecklistPressed, false);
    const bool press = event.type() == QEvent::MouseButtonPress;
    if (!(press || event.type() == QEvent::MouseButtonDblClick) ||
        event.button() != Qt::LeftButton || !m_checklistController)
        return false;
    // Cleared before anything can return, so a flag left by a press whose release did not come
    // here can't claim a later release.
    m_inlineChecklistPressed = false;
    ChecklistController &checklists = *m_checklistController;
    const std::optional<ChecklistController::Marker> marker = checklists.markerAt(event.position());
    if (!marker) {
        // A click beside the markers drops the selection but still goes on to the text.
        checklists.setSelectedID(std::nullopt);
        return false;
    }
    // Caps Lock and the keypad are no reason to refuse a click.
    constexpr Qt::KeyboardModifiers held =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Double clicks and clicks with a held modifier go to the text and leave the selection as it
    // was.
    if (!press || (event.modifiers() & held))
        return false;
    const ChecklistController::HitTarget hit = checklists.hitTest(event.position(), *marker);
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
        // The checklist stays selected, yet the press goes to the text; with the flag still false,
        // so does its release.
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
    // The circle and the background both show the arrow.
    default:
        return Qt::ArrowCursor;
    }
}

void MirvoTextView::recoverInlineChecklistMarkers()
{
    ChecklistController &checklists = checklistController();
    // Binding comes first, because the list of missing checklists is read from the controller
    // straight after it.
    checklists.rebindMarkers();
    const QList<QUuid> missing = checklists.missingChecklistIDs();
    if (missing.isEmpty()) {
        checklists.restoreMarkers({}, {});
        return;
    }
    const QList<qsizetype> placeholders = placeholderCharacters(*document(), string());
    // Placeholders are offered for reuse just when their number matches: two missing checklists
    // and two placeholders go together, but with three placeholders nothing tells which two were
    // checklists, so an empty list is passed.
    checklists.restoreMarkers(missing, placeholders.size() == missing.size() ? placeholders
                                                                             : QList<qsizetype>());
}
