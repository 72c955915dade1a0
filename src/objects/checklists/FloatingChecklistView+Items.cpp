/*
 * Carries out the edits on a checklist's rows: adding, deleting, promoting, collapsing, toggling
 * and stepping progress. The usual path is to have a helper build a changed list from the record,
 * then hand it to applyRecord under an action name; a helper that returns no value means there is
 * nothing to do. Open text edits are committed first where the new list would otherwise be built
 * without them. Item pointers are not used past a step that may replace the record.
 */
#include "objects/checklists/FloatingChecklistView.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/checklists/ChecklistPanelEdits.h"
#include "model/inline/InlineChecklist.h"
#include "model/note/ReminderAnchor.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/checklists/ChecklistTitleTextView.h"
#include "objects/color/ObjectColorController.h"
#include "objects/color/RecordColorBinding.h"
#include "objects/hosting/FloatingObjectHost.h"

namespace Edits = ChecklistPanelEdits;

void FloatingChecklistView::applyItems(QList<InlineChecklistItem> items, const QString &actionName)
{
    applyRecord(withItems(std::move(items)), actionName);
}

std::optional<QUuid> FloatingChecklistView::insertItemAfter(const QUuid &itemID)
{
    auto insertion = Edits::insertedAfter(m_record.items, itemID);
    if (!insertion)
        return std::nullopt;
    applyItems(std::move(insertion->items), QStringLiteral("Add Checklist Item"));
    // The new row is looked up again after applying, so the caller gets an id only if the record
    // really holds it.
    return item(insertion->itemID) ? std::optional(insertion->itemID) : std::nullopt;
}

std::optional<QUuid> FloatingChecklistView::emptySiblingAfter(const QUuid &itemID)
{
    return Edits::emptySiblingAfter(m_record.items, itemID);
}

// Only top-level rows can take a subtask. The checks come before the commit, so a refused request
// leaves open editors as they are; afterwards the parent is found again by its id.
std::optional<QUuid> FloatingChecklistView::addSubtask(const QUuid &parentID)
{
    const InlineChecklistItem *parent = item(parentID);
    if (!parent || parent->indent != 0 || m_record.items.size() >= InlineChecklist::maximumItems)
        return std::nullopt;
    commitAllEditing();
    auto insertion = Edits::withSubtask(m_record.items, parentID);
    if (!insertion)
        return std::nullopt;
    applyItems(std::move(insertion->items), QStringLiteral("Add Subtask"));
    return item(insertion->itemID) ? std::optional(insertion->itemID) : std::nullopt;
}

std::optional<QUuid> FloatingChecklistView::appendItem()
{
    auto insertion = Edits::appended(m_record.items);
    if (!insertion)
        return std::nullopt;
    applyItems(std::move(insertion->items), QStringLiteral("Add Checklist Item"));
    return item(insertion->itemID) ? std::optional(insertion->itemID) : std::nullopt;
}

// Asks for confirmation first when there is an owner, then removes the row's footnote and the row
// in one undo group. Each way out after beginGroup has to close that group. False means that the
// row was not deleted by this call.
bool FloatingChecklistView::deleteItem(const QUuid &itemID)
{
    const InlineChecklistItem *found = item(itemID);
    if (!found)
        return false;
    MirvoTextView *text = owner();
    NoteUndo *undo = text ? noteUndo(*text) : nullptr;
    // Everything below is one step; a declined question leaves none, the group being empty.
    if (undo)
        undo->beginGroup();
    const auto closeGroup = [undo] {
        if (undo)
            undo->endGroup();
    };
    if (text) {
        FloatingObjectDeletionAttachmentStatus status;
        status.hasFootnote = found->footnoteID.has_value();
        status.reminderAnchor =
            ReminderAnchor{ReminderAnchor::Kind::floatingChecklistItem, m_record.id, itemID};
        // Guarded pointers show after the question whether the panel and its history still exist;
        // neither can be assumed.
        const QPointer<FloatingChecklistView> self(this);
        const QPointer<NoteUndo> history(undo);
        const bool confirmed = objectHost()->confirmDeletion({status});
        // The question may have run an event loop of its own.
        if (!self) {
            if (history)
                history->endGroup();
            return false;
        }
        if (!confirmed) {
            closeGroup();
            return false;
        }
    }
    // The record may have changed while the question was open, so the earlier pointer is not used
    // again.
    found = item(itemID);
    if (!found) {
        closeGroup();
        return false;
    }
    // The footnote goes while its row still exists, and the list without the row is built from the
    // record afterwards.
    if (found->footnoteID && text && m_hosting)
        m_hosting->removeItemFootnote(m_record.id, itemID);
    if (auto remaining = Edits::withoutItem(m_record.items, itemID))
        applyItems(std::move(*remaining), QStringLiteral("Delete Checklist Item"));
    if (undo)
        undo->setActionName(tr("Delete Checklist Item"));
    closeGroup();
    return true;
}

void FloatingChecklistView::toggleSubtasksCollapsed(const QUuid &itemID)
{
    commitAllEditing();
    auto toggled = Edits::collapseToggled(m_record.items, itemID);
    if (!toggled)
        return;
    // The action name follows the resulting state, so it is read from the changed list, not from
    // the record.
    const auto index = Edits::indexOf(*toggled, itemID);
    const bool collapsed = index && toggled->at(*index).subtasksCollapsed;
    applyItems(std::move(*toggled),
               collapsed ? QStringLiteral("Collapse Subtasks") : QStringLiteral("Expand Subtasks"));
}

void FloatingChecklistView::promoteSubtask(const QUuid &itemID)
{
    commitAllEditing();
    if (auto promoted = Edits::promoted(m_record.items, itemID))
        applyItems(std::move(*promoted), QStringLiteral("Promote Subtask"));
}

// True tells the caller that the row was a subtask; a top-level row or an unknown id gives false
// and changes nothing.
bool FloatingChecklistView::outdentItem(const QUuid &itemID)
{
    const InlineChecklistItem *found = item(itemID);
    if (!found || found->indent <= 0)
        return false;
    promoteSubtask(itemID);
    return true;
}

void FloatingChecklistView::adjustProgress(const QUuid &itemID, bool increase)
{
    const InlineChecklistItem *found = item(itemID);
    if (!found)
        return;
    const std::optional<InlineChecklistItem> stepped = Edits::steppedProgress(*found, increase);
    if (!stepped)
        return;
    // The fraction on display is read before the record changes, as the animation starts from it.
    const double shown = shownProgressFraction(itemID);
    if (auto changed = withItem(itemID, [&stepped](InlineChecklistItem &row) { row = *stepped; }))
        applyRecord(*changed, increase ? QStringLiteral("Increase Progress")
                                       : QStringLiteral("Decrease Progress"));
    startProgressFillAnimation(itemID, shown);
}

// Walks the laid-out rows rather than the record, so items without a row are passed over. There is
// no wrap-around: forward from the last of three rows asks for index 3 and gives no value.
std::optional<QUuid> FloatingChecklistView::adjacentItemID(const QUuid &itemID, Direction direction)
{
    const QList<ChecklistPanelItemLayout> &rows = layout().rows;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).itemID != itemID)
            continue;
        const qsizetype next = direction == Direction::forward ? i + 1 : i - 1;
        if (next < 0 || next >= rows.size())
            return std::nullopt;
        return rows.at(next).itemID;
    }
    return std::nullopt;
}

// Ticks or unticks a row after open row and title edits are committed, so that the list is built
// from their final text.
void FloatingChecklistView::toggleItem(const QUuid &itemID)
{
    commitOpenRowEdits();
    if (m_titleTextView && m_titleTextView->isCurrentlyEditing())
        m_titleTextView->commitAndStopEditing();
    clearSelection();
    const InlineChecklistItem *found = item(itemID);
    if (!found)
        return;
    // A copy, because applying the new list replaces the row that the pointer refers to.
    const InlineChecklistItem before = *found;
    const std::optional<QList<InlineChecklistItem>> toggled =
        InlineChecklist::toggledItems(itemID, m_record.items, m_record.moveCompletedItemsToBottom);
    if (!toggled)
        return;
    // Completed rows may move to the bottom, so the row is found by id. If it comes out equal to
    // what it was, nothing is applied.
    const auto index = Edits::indexOf(*toggled, itemID);
    if (!index || toggled->at(*index) == before)
        return;
    const double shown = shownProgressFraction(itemID);
    applyItems(*toggled, QStringLiteral("Toggle Checklist Item"));
    if (before.progressEnabled)
        startProgressFillAnimation(itemID, shown);
}

FloatingObjectColorController *FloatingChecklistView::colorController()
{
    return &colorControllerFor(QStringLiteral("Change Checklist Color"), [this] {
        // The callbacks below may be called after the panel is gone. They check this pointer and
        // then give no undo manager and a plain grey accent.
        const QPointer<FloatingChecklistView> self(this);
        auto binding = recordColorBinding(*this, &FloatingChecklistView::m_record,
                                          &FloatingChecklistView::applyRecord);
        binding.undoManager = [self]() -> NoteUndo * {
            MirvoTextView *text = self ? self->owner() : nullptr;
            return text ? noteUndo(*text) : nullptr;
        };
        binding.accent = [self] {
            return self ? self->palette().boxFill : Rgb{0.5, 0.5, 0.5, 1};
        };
        return binding;
    });
}
