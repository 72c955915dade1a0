/*
 * Connects floating checklists to the note's object host. Installing fills the slot with callbacks
 * through which the host makes, updates, sweeps and removes panels. Changes to the records follow
 * one path: copy the slot's whole list, alter the copy and hand it to apply with an action name; a
 * panel's own edits come back through its change callback and are stored by the slot. Steps that
 * touch both footnotes and records are wrapped in an undo group, so one undo takes back both.
 * Commits and confirmation questions can reload or close the note, so panels and the hosting
 * itself are held weakly across them.
 */
#include "objects/checklists/ChecklistHosting.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/footnotes/FloatingFootnotes.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/inline/InlineChecklist.h"
#include "model/note/NoteReminder.h"
#include "model/objects/ChecklistDefaults.h"
#include "model/values/FieldRules.h"
#include "model/values/Identifier.h"
#include "objects/checklists/FloatingChecklistView.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/KindHostings.h"
#include "objects/hosting/slots/FloatingEditSweep.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QPointer>
#include <algorithm>
#include <cmath>

// Instantiates the slot for checklists in this unit, where the template's implementation header is
// included.
template class FloatingKindSlot<FloatingChecklist, FloatingChecklistView>;

ChecklistHosting &ChecklistHosting::install(FloatingObjectHost &host)
{
    Slot &slot = KindHostings::installSlot<Slot>(host);
    // A child of the slot's lifetime: a slot installed in its place takes the hosting along.
    auto *hosting = new ChecklistHosting(host, slot);
    // The callbacks below capture the hosting as a plain pointer, so it has to live as long as the
    // slot that keeps them.
    hosting->setParent(slot.lifetime());

    slot.setAdapter({
        .makeView =
            [hosting](const FloatingChecklist &record) { return hosting->makePanel(record); },
        .didInsert = [](FloatingChecklistView &panel,
                        const FloatingChecklist &) { panel.clampFrameToTextView(); },
        // A panel in the middle of a gesture keeps its live record.
        .updateView =
            [](FloatingChecklistView &panel, const FloatingChecklist &record) {
                if (!panel.isDragging() && !panel.isResizing())
                    panel.takeRecord(record);
            },
        .holdsFrame =
            [](FloatingChecklistView &panel, const FloatingChecklist &) {
                return panel.isDragging() || panel.isResizing();
            },
        .applyFrame = [](FloatingChecklistView &panel,
                         const FloatingChecklist &) { panel.clampFrameToTextView(); },
    });
    // A sweep that is ending closes the edits for good; any other only stores the typed text and
    // leaves the cursor where it is.
    slot.sweepEdits = [hosting](const FloatingKindSlotBase::EditSweep &sweep) {
        sweep.ending ? hosting->commitAllEditing() : hosting->flushEditingText();
    };
    slot.dropRenderCaches = [](FloatingObjectView &view) {
        static_cast<FloatingChecklistView &>(view).invalidateLayoutCache();
    };
    // Open edits are committed when the selection changes, so no row is left in editing on a panel
    // the user has moved away from.
    host.setSelectHook(FloatingKind::checklist, [hosting] { hosting->commitAllEditing(); });
    slot.afterApply = [&host] {
        host.updateFloatingExclusionPaths();
    };
    // Deleting a multi-selection or everything takes the checklists' footnotes along too.
    slot.willRemoveRecords = [hosting](const QList<FloatingChecklist> &removed) {
        for (const FloatingChecklist &record : removed)
            hosting->removeFootnotes(record);
    };
    QObject::connect(&host, &FloatingObjectHost::noteLoaded, hosting,
                     &ChecklistHosting::refreshReminders);
    // Answers false when no checklist is selected, so the caller can tell that nothing was
    // handled.
    host.setDeleteSelectedRule(FloatingKind::checklist, [hosting] {
        const auto selected = hosting->m_slot->selectedID();
        return selected && hosting->deleteChecklist(*selected);
    });
    return *hosting;
}

ChecklistHosting *ChecklistHosting::of(const FloatingObjectHost &host)
{
    return KindHostings::on<ChecklistHosting>(host, FloatingKind::checklist);
}

ChecklistHosting::ChecklistHosting(FloatingObjectHost &host, Slot &slot)
    : userDefaults(host.userDefaults), m_host(host), m_slot(&slot)
{}

// Builds the panel for a record and routes its edits back to the slot. The measurer is read only
// here, so setting another one later leaves existing panels as they are.
FloatingChecklistView *ChecklistHosting::makePanel(const FloatingChecklist &record)
{
    auto *panel = new FloatingChecklistView(record, this);
    if (textMeasurer)
        panel->setTextMeasurer(textMeasurer);
    // Held weakly because the callback is stored in the panel, which might still report a change
    // when the hosting has gone.
    const QPointer<ChecklistHosting> self(this);
    panel->onChange = [self](const FloatingChecklist &changed) {
        if (self)
            self->storeFromView(changed);
    };
    return panel;
}

FloatingChecklistView *ChecklistHosting::panel(const QUuid &id) const
{
    return m_slot->view(id);
}

void ChecklistHosting::select(const std::optional<QUuid> &id)
{
    m_host.select(FloatingKind::checklist, id);
}

void ChecklistHosting::apply(const QList<FloatingChecklist> &records,
                             const std::optional<QString> &actionName)
{
    m_slot->apply(records, actionName);
}

void ChecklistHosting::reload(const QList<FloatingChecklist> &records)
{
    m_slot->reload(records);
}

void ChecklistHosting::storeFromView(const FloatingChecklist &record)
{
    m_slot->storeFromView(record);
}

// Lays all panels out again, but only if the reminders differ from those of the last time. None
// and an empty list count as different: after a load outside the window stored none, a first load
// inside it with no reminders still refreshes.
void ChecklistHosting::refreshReminders()
{
    // A view not yet in its note's window reads no reminders: nothing is remembered then, so
    // the first load inside the window lays the panels out against the note's own.
    std::optional<QList<NoteReminder>> reminders = remindersOfNote(m_host.textView());
    if (reminders && reminders == m_reminders)
        return;
    m_reminders = std::move(reminders);
    for (FloatingObjectView *view : m_slot->liveViews())
        static_cast<FloatingChecklistView *>(view)->refreshLayout();
    // Comes after the layouts, so that the text flows around the panels as they are now.
    m_host.updateFloatingExclusionPaths();
}

// Works in two passes: first collect weak pointers to all live panels, then commit those that
// still exist. Walking the live views directly could run into a panel that an earlier commit had
// removed.
void ChecklistHosting::commitAllEditing()
{
    // A commit may reach the note and its reload: panels are held weakly meanwhile.
    QList<QPointer<FloatingChecklistView>> panels;
    for (FloatingObjectView *view : m_slot->liveViews())
        panels.append(static_cast<FloatingChecklistView *>(view));
    for (const QPointer<FloatingChecklistView> &panel : panels)
        if (panel)
            panel->commitAllEditing();
}

void ChecklistHosting::flushEditingText()
{
    for (FloatingObjectView *view : m_slot->liveViews())
        static_cast<FloatingChecklistView *>(view)->flushEditingText();
}

bool ChecklistHosting::hasUncommittedEdits() const
{
    const QList<FloatingObjectView *> views = m_slot->liveViews();
    return std::any_of(views.cbegin(), views.cend(), [](FloatingObjectView *view) {
        return static_cast<FloatingChecklistView *>(view)->hasUncommittedEdits();
    });
}

// Builds the complete record first and applies it once, so that insertion is a single undo step,
// then opens the first row for typing. It returns before that row is in editing.
QUuid ChecklistHosting::insertChecklist(Point origin, const UserDefaults &defaults,
                                        std::optional<double> width)
{
    FloatingChecklist checklist;
    checklist.id = Identifier::make();
    // The first item is read again further down, so the list must come back with at least one row.
    checklist.items = InlineChecklist::sanitizedItems({InlineChecklistItem::make()});
    checklist.x = FieldRules::clampedCoordinate(origin.x, checklist.x);
    checklist.y = FieldRules::clampedCoordinate(origin.y, checklist.y);
    // Held between 220 and 720: a width of 100 becomes 220 and 900 becomes 720. Infinity and NaN
    // become 280; they are tested first because NaN would pass through the clamp unchanged.
    if (width)
        checklist.width = std::isfinite(*width) ? std::clamp(*width, 220.0, 720.0) : 280.0;
    checklist.showsBackground = ChecklistDefaults::showsBackground(defaults);
    checklist.moveCompletedItemsToBottom = ChecklistDefaults::moveCompletedItems(defaults);
    checklist.completionWaveEnabled = ChecklistDefaults::completionWave(defaults);
    checklist.completionStyle = ChecklistDefaults::completionStyle(defaults);
    checklist.colorTheme = ChecklistDefaults::colorTheme(defaults);
    checklist.customColorHex =
        normalizedFloatingObjectHex(ChecklistDefaults::customColorHex(defaults));
    checklist.title = QString();
    // Time comes from the note's scheduler rather than the system clock, and both stamps share one
    // reading, so a new checklist counts as unmodified.
    checklist.createdAt = textViewScheduler(m_host.textView()).clock().now();
    checklist.modifiedAt = checklist.createdAt;
    QList<FloatingChecklist> records = m_slot->records();
    records.append(checklist);
    apply(records, QStringLiteral("Insert Checklist"));

    const QPointer<ChecklistHosting> self(this);
    const QUuid id = checklist.id;
    const QUuid first = checklist.items.first().id;
    // Runs on a later turn, when the hosting or the panel may have gone, so only ids are captured
    // and the panel is looked up again.
    textViewScheduler(m_host.textView()).post(this, [self, id, first] {
        if (FloatingChecklistView *panel = self ? self->panel(id) : nullptr)
            panel->beginEditingItem(first, std::nullopt);
    });
    return id;
}

// Runs in a fixed order: commit what is typed, ask the owner's veto, ask the user, then remove the
// footnotes and the record in one undo group. Once that group is open, each way out has to close
// it, except when the note itself has gone.
bool ChecklistHosting::deleteChecklist(const QUuid &id)
{
    if (!m_slot->record(id))
        return false;
    // What is typed in the panel is a step of its own, so that undoing the deletion brings the
    // checklist back with it.
    if (FloatingChecklistView *view = panel(id)) {
        view->commitAllEditing();
        NoteUndoRegistration::closeStep(*m_host.undoManager());
    }
    // Looked up afresh, because the commit above may have changed the record or replaced the list
    // it was in.
    const FloatingChecklist *found = m_slot->record(id);
    if (!found)
        return false;
    // A copy, since the questions below can run other code that changes the slot's list.
    const FloatingChecklist record = *found;
    if (deleteConfirmation && !deleteConfirmation(record))
        return true;
    NoteUndo &undo = *m_host.undoManager();
    NoteUndoRegistration::beginGroup(undo);
    const QList<FloatingObjectDeletionAttachmentStatus> statuses =
        m_slot->deletionStatuses(QSet<QUuid>{id});
    QPointer<ChecklistHosting> self(this);
    // Passes on at most one status; mid gives an empty list when there is none.
    const bool confirmed = m_host.confirmDeletion(statuses.mid(0, 1));
    // The question ran its own event loop: the note may be gone.
    if (!self)
        return true;
    if (!confirmed) {
        NoteUndoRegistration::endGroup(undo);
        return true;
    }
    // Uses the group opened above, so undoing the deletion restores the footnotes together with
    // the checklist.
    removeFootnotes(record);
    // Read again after the question, so that changes made to other checklists meanwhile are kept.
    QList<FloatingChecklist> kept = m_slot->records();
    if (kept.removeIf([&](const FloatingChecklist &r) { return r.id == id; }) == 0) {
        NoteUndoRegistration::endGroup(undo);
        return false;
    }
    // Cleared before the list is applied, so the selection does not name a record that is no
    // longer there.
    if (m_slot->selectedID() == id)
        m_slot->setSelectedID(std::nullopt);
    apply(kept, QStringLiteral("Delete Checklist"));
    NoteUndoRegistration::endGroup(undo);
    NoteUndoRegistration::setActionName(undo, tr("Delete Checklist"));
    return true;
}

// Removes the checklist's own footnote and those of its items: with one on the checklist and two
// on its rows, three go. It opens no undo group and leaves the ids in the record, so callers group
// it with removing the record itself.
void ChecklistHosting::removeFootnotes(const FloatingChecklist &record)
{
    // The ids are gathered first, so the record is not read while footnotes are being removed.
    QList<QUuid> footnotes;
    if (record.footnoteID)
        footnotes.append(*record.footnoteID);
    for (const auto &item : record.items)
        if (item.footnoteID)
            footnotes.append(*item.footnoteID);
    FloatingFootnotes &notes = m_host.footnotes();
    for (const QUuid &footnote : footnotes) {
        // The balloon goes first, so that it does not stay open on a footnote that has been
        // removed.
        notes.dismissBalloonIfShowing(footnote);
        notes.removeFootnote(footnote);
    }
}

void ChecklistHosting::insertFootnote(const QUuid &checklistID)
{
    FloatingFootnoteSteps::insert(m_host, *m_slot, checklistID);
}

void ChecklistHosting::removeFootnote(const QUuid &checklistID)
{
    FloatingFootnoteSteps::remove(m_host, *m_slot, checklistID);
}

// Gives positions, not pointers: the third row of the second checklist is {1, 2}. They hold only
// as long as the slot's list keeps its order, so look them up again after anything that may change
// it.
std::optional<std::pair<qsizetype, qsizetype>> ChecklistHosting::find(const QUuid &checklistID,
                                                                      const QUuid &itemID) const
{
    const QList<FloatingChecklist> &records = m_slot->records();
    for (qsizetype c = 0; c < records.size(); ++c) {
        if (records[c].id != checklistID)
            continue;
        const auto &items = records[c].items;
        for (qsizetype i = 0; i < items.size(); ++i)
            if (items[i].id == itemID)
                return std::pair{c, i};
        // Ids are taken as unique, so once the checklist matched without the row, the others are
        // not searched.
        return std::nullopt;
    }
    return std::nullopt;
}

// The positions are not checked and must come from a find on the current list.
void ChecklistHosting::setItemFootnote(qsizetype checklist, qsizetype item,
                                       std::optional<QUuid> footnote, const QString &actionName)
{
    QList<FloatingChecklist> records = m_slot->records();
    records[checklist].items[item].footnoteID = footnote;
    apply(records, actionName);
}

// A row has at most one footnote: if it already has one, its balloon is shown and nothing changes.
void ChecklistHosting::addItemFootnote(const QUuid &checklistID, const QUuid &itemID)
{
    const auto place = find(checklistID, itemID);
    if (!place)
        return;
    const auto &existing = m_slot->records()[place->first].items[place->second].footnoteID;
    if (existing) {
        m_host.footnotes().presentBalloon(*existing);
        return;
    }
    NoteUndo &undo = *m_host.undoManager();
    // Creating the footnote and noting its id on the row share one group; otherwise one undo could
    // leave a row pointing at a missing footnote.
    NoteUndoRegistration::beginGroup(undo);
    const std::optional<QUuid> made = m_host.footnotes().createFootnote();
    if (made)
        setItemFootnote(place->first, place->second, made,
                        QStringLiteral("Add Checklist Item Footnote"));
    // Closed even when no footnote was made, to keep the groups balanced.
    NoteUndoRegistration::endGroup(undo);
    if (!made)
        return;
    m_host.scheduleFootnoteBalloon(*made);
}

void ChecklistHosting::removeItemFootnote(const QUuid &checklistID, const QUuid &itemID)
{
    const auto place = find(checklistID, itemID);
    if (!place)
        return;
    // Taken by value, because applying the changed list below replaces the records it was read
    // from.
    const auto footnote = m_slot->records()[place->first].items[place->second].footnoteID;
    if (!footnote)
        return;
    m_host.footnotes().dismissBalloonIfShowing(*footnote);
    NoteUndo &undo = *m_host.undoManager();
    NoteUndoRegistration::beginGroup(undo);
    m_host.footnotes().removeFootnote(*footnote);
    setItemFootnote(place->first, place->second, std::nullopt,
                    QStringLiteral("Remove Checklist Item Footnote"));
    NoteUndoRegistration::endGroup(undo);
}

void ChecklistHosting::openItemFootnote(const QUuid &checklistID, const QUuid &itemID)
{
    const auto place = find(checklistID, itemID);
    if (!place)
        return;
    if (const auto footnote = m_slot->records()[place->first].items[place->second].footnoteID)
        m_host.footnotes().presentBalloon(*footnote);
}
