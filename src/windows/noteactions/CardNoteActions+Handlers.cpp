/*
 * Changes a note's floating objects and tallies from its card, whether or not the note is open.
 * For floating objects, cardTarget finds the record and, for an open note, the hosting on its text
 * view; the new list is then worked out from the side it will be written back to, either through
 * the hosting or in the store. Tallies have no hosting and go through the text view's tally
 * controller instead. A handler that finds nothing to change returns before writing, and after a
 * change the card is refreshed, except by togglePreviewChecklistItem, which leaves that to its
 * caller.
 */
#include "windows/noteactions/CardNoteActions.h"

#include "editor/inline/InlineItems.h"
#include "editor/inline/TallyController.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "model/inline/InlineTally.h"
#include "model/objects/cards/CardQuickSteps.h"
#include "objects/cards/clicker/ClickerFeedback.h"
#include "objects/cards/clicker/ClickerHosting.h"
#include "objects/cards/clicker/ClickerSound.h"
#include "objects/cards/focustimer/FocusTimerHosting.h"
#include "objects/cards/progress/ProgressHosting.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/checklists/ChecklistPanelReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellFiles.h"
#include "windows/notes/NoteListUpdates.h"

#include <QtCore/QPointer>
#include <algorithm>

namespace {

// The record and, while the note's window is open, the kind on its text view.
template<typename Hosting> struct CardTarget
{
    // A copy taken from the store. Its object lists are read only when hosting is null; for an
    // open note the hosting's own records count.
    NoteRecord record;
    // Null means that the note has no live text view, so the change goes to the store.
    Hosting *hosting = nullptr;
};

// Gives one of three outcomes: nothing when the card may not act on the note, a record with a null
// hosting when the note is closed, and a record with its hosting when it is open.
template<typename Hosting>
std::optional<CardTarget<Hosting>> cardTarget(const CardNoteActions &actions,
                                              NoteWindowRegistry &windows, const QUuid &noteID)
{
    std::optional<NoteRecord> record = actions.cardNoteRecord(noteID);
    if (!record)
        return std::nullopt;
    MirvoTextView *textView = windows.liveTextView(noteID);
    Hosting *hosting = textView ? Hosting::of(floatingObjectHost(*textView)) : nullptr;
    // An open note whose view lacks this kind is refused rather than treated as closed, since a
    // null hosting would send the change to the store behind the open view's back.
    if (textView && !hosting)
        return std::nullopt;
    return CardTarget<Hosting>{std::move(*record), hosting};
}

// The checklists applied through the open note's view with undo, else stored; a closed
// note's reminders anchored to items that are gone go with them.
void applyChecklists(NoteStore &store, const QUuid &noteID, ChecklistHosting *hosting,
                     const QList<FloatingChecklist> &checklists, const QString &actionName)
{
    if (hosting)
        hosting->apply(checklists, actionName);
    else
        store.updateNote(noteID, true, [&](NoteRecord &note) {
            NoteListUpdates::replaceFloatingChecklists(note, checklists);
        });
}

} // namespace

std::optional<NoteRecord> CardNoteActions::cardNoteRecord(const QUuid &noteID) const
{
    std::optional<NoteRecord> record = m_store.noteByID(noteID);
    // A missing note and one still locked look the same to callers: both give no record, and the
    // handlers built on this stop there.
    if (!record || (record->isLocked && !m_windows.isNoteUnlocked(noteID)))
        return std::nullopt;
    return record;
}

// The flag is set after checklist text, clicker and tally changes, and left off after progress,
// timer and subtask folding, which refresh the card without counting as a viewing.
void CardNoteActions::refreshOverviewPreview(const QUuid &noteID, bool recordAsLastViewed)
{
    m_windows.room<FullPictureHost>().refreshFullPictureCard(noteID);
    if (recordAsLastViewed)
        m_windows.recordLastViewed(noteID);
}

void CardNoteActions::setPreviewChecklistItemText(const QUuid &noteID, const QUuid &checklistID,
                                                  const std::optional<QUuid> &itemID,
                                                  const QString &text)
{
    const auto target = cardTarget<ChecklistHosting>(*this, m_windows, noteID);
    if (!target)
        return;
    ChecklistHosting *hosting = target->hosting;
    // An edit still under way in the panel is committed before the records are read. The whole
    // list is written back below, so reading first could put the older text back over what was
    // just typed.
    if (hosting)
        if (FloatingChecklistView *panel = hosting->panel(checklistID))
            commitChecklistPanelEditing(*panel);
    // Read from the side that will be written. The result replaces the whole list, so starting
    // from the stored record while the note is open could lose changes that only the open view
    // holds.
    QList<FloatingChecklist> checklists =
        hosting ? FloatingRecords<FloatingChecklist>::of(hosting->host())
                : target->record.floatingChecklists;
    FloatingChecklist *checklist = nullptr;
    for (FloatingChecklist &candidate : checklists)
        if (candidate.id == checklistID) {
            checklist = &candidate;
            break;
        }
    if (!checklist)
        return;
    // Cut before the comparison further down, so a longer text whose kept part equals the stored
    // one counts as unchanged.
    const QString cut = text.left(InlineChecklistItem::maximumTextLength);
    // Without an item ID the text becomes a new last row; with one it replaces that row's text.
    if (!itemID) {
        // The limit holds for new rows only. With 199 rows one more is added; with 200 the shell
        // beeps, if it lent a beep, and nothing is stored. Rows of a full list can still be
        // edited.
        if (checklist->items.size() >= previewChecklistItemLimit) {
            if (m_shell.files.beep)
                m_shell.files.beep();
            return;
        }
        checklist->items.append(InlineChecklistItem::make(cut));
    } else {
        InlineChecklistItem *item = nullptr;
        for (InlineChecklistItem &candidate : checklist->items)
            if (candidate.id == *itemID)
                item = &candidate;
        // An unknown row or unchanged text ends here, before the modification time moves, so
        // neither leaves an undo step or a store write.
        if (!item || item->text == cut)
            return;
        item->text = cut;
    }
    checklist->modifiedAt = m_scheduler.clock().now();
    applyChecklists(m_store, noteID, hosting, checklists,
                    itemID ? tr("Edit Checklist Item") : tr("Add Checklist Item"));
    refreshOverviewPreview(noteID, true);
}

bool CardNoteActions::togglePreviewChecklistItem(const QUuid &noteID, const QUuid &checklistID,
                                                 const QUuid &itemID)
{
    const auto target = cardTarget<ChecklistHosting>(*this, m_windows, noteID);
    if (!target)
        return false;
    ChecklistHosting *hosting = target->hosting;
    // A shown panel toggles the row itself. The row is looked up in the panel's record first,
    // because the return value has to say whether there was anything to toggle.
    if (FloatingChecklistView *panel = hosting ? hosting->panel(checklistID) : nullptr) {
        const QList<InlineChecklistItem> &items = checklistPanelRecord(*panel).items;
        if (std::ranges::find(items, itemID, &InlineChecklistItem::id) == items.cend())
            return false;
        toggleChecklistPanelItem(*panel, itemID);
        return true;
    }
    // Without a panel the toggled list is worked out here, from the open note's records or the
    // stored ones. No result means nothing was toggled, which the caller learns as false.
    const std::optional<QList<FloatingChecklist>> checklists = CardQuickSteps::toggledChecklistItem(
        hosting ? FloatingRecords<FloatingChecklist>::of(hosting->host())
                : target->record.floatingChecklists,
        checklistID, itemID, m_scheduler.clock().now());
    if (!checklists)
        return false;
    applyChecklists(m_store, noteID, hosting, *checklists, tr("Toggle Checklist Item"));
    return true;
}

void CardNoteActions::togglePreviewChecklistSubtasks(const QUuid &noteID, const QUuid &checklistID,
                                                     const QUuid &itemID)
{
    const auto target = cardTarget<ChecklistHosting>(*this, m_windows, noteID);
    if (!target)
        return;
    ChecklistHosting *hosting = target->hosting;
    // Worked out even when a panel will do the folding: an empty result is the test that there is
    // nothing to fold. The lists it carries are used only when no panel is shown.
    const std::optional<CardQuickSteps::SubtasksToggle> toggle = CardQuickSteps::toggledSubtasks(
        hosting ? FloatingRecords<FloatingChecklist>::of(hosting->host())
                : target->record.floatingChecklists,
        checklistID, itemID, m_scheduler.clock().now());
    if (!toggle)
        return;
    // A shown panel folds its rows itself, under the same names.
    if (FloatingChecklistView *panel = hosting ? hosting->panel(checklistID) : nullptr)
        toggleChecklistPanelSubtasks(*panel, itemID);
    else
        applyChecklists(m_store, noteID, hosting, toggle->checklists,
                        toggle->collapsed ? tr("Collapse Subtasks") : tr("Expand Subtasks"));
    refreshOverviewPreview(noteID, false);
}

void CardNoteActions::stepPreviewClicker(const QUuid &noteID, const QUuid &clickerID, bool increase,
                                         bool /*isRepeat: no haptics here*/)
{
    const auto target = cardTarget<ClickerHosting>(*this, m_windows, noteID);
    if (!target)
        return;
    ClickerHosting *hosting = target->hosting;
    // Works out the whole list of clickers with the one stepped, without writing yet. No result
    // leaves the note, the card and the sound untouched.
    const std::optional<CardQuickSteps::ClickerStep> step = CardQuickSteps::steppedClickers(
        hosting ? hosting->records() : target->record.floatingClickers, clickerID, increase);
    if (!step)
        return;
    // Played only once a step is known to exist, so a click that changes nothing stays silent.
    if (ClickerFeedback::soundEnabled())
        ClickerSound::shared().play(increase);
    if (hosting)
        hosting->apply(step->clickers, tr("Change Count"));
    else
        m_store.updateNote(noteID, true,
                           [&](NoteRecord &note) { note.floatingClickers = step->clickers; });
    refreshOverviewPreview(noteID, true);
}

void CardNoteActions::changePreviewProgress(const QUuid &noteID, const QUuid &progressID,
                                            bool increase, bool /*isRepeat*/,
                                            std::optional<double> fraction)
{
    const auto target = cardTarget<ProgressHosting>(*this, m_windows, noteID);
    if (!target)
        return;
    ProgressHosting *hosting = target->hosting;
    // A given fraction sets the amount, otherwise the direction steps it; the result is the full
    // list, ready to replace the old one on either side.
    const std::optional<QList<FloatingProgress>> items = CardQuickSteps::changedProgressItems(
        hosting ? hosting->records() : target->record.floatingProgress, progressID, increase,
        fraction);
    if (!items)
        return;
    // The undo name asks whether a fraction was given, not how large it is: a fraction of 0.0 is
    // still "Set Amount". The direction names the step only when there is no fraction.
    if (hosting)
        hosting->apply(*items, fraction   ? tr("Set Amount")
                               : increase ? tr("Increase Progress")
                                          : tr("Decrease Progress"));
    else
        m_store.updateNote(noteID, true, [&](NoteRecord &note) { note.floatingProgress = *items; });
    refreshOverviewPreview(noteID, false);
}

void CardNoteActions::togglePreviewFocusTimer(const QUuid &noteID, const QUuid &timerID)
{
    const auto target = cardTarget<FocusTimerHosting>(*this, m_windows, noteID);
    if (!target)
        return;
    // One reading of the clock serves the whole toggle, so the change rests on a single moment.
    const Date now = m_scheduler.clock().now();
    FocusTimerHosting *hosting = target->hosting;
    const std::optional<QList<FloatingFocusTimer>> timers = CardQuickSteps::toggledFocusTimers(
        hosting ? hosting->records() : target->record.floatingFocusTimers, timerID, now);
    if (!timers)
        return;
    // Starting or pausing a timer is no step of the note's undo.
    if (hosting)
        hosting->apply(*timers, std::nullopt, false);
    else
        m_store.updateNote(noteID, true,
                           [&](NoteRecord &note) { note.floatingFocusTimers = *timers; });
    refreshOverviewPreview(noteID, false);
}

void CardNoteActions::stepPreviewTally(const QUuid &noteID, const QUuid &tallyID, bool increase)
{
    // For an open note this record only answers whether the card may act; its tallies are used
    // only when there is no text view.
    const std::optional<NoteRecord> record = cardNoteRecord(noteID);
    if (!record)
        return;
    if (MirvoTextView *textView = m_windows.liveTextView(noteID)) {
        // The open note's controller takes a signed step: 1 up, -1 down.
        InlineItems::of(*textView).tallyController().step(tallyID, increase ? 1 : -1);
    } else {
        const std::optional<QList<InlineTally>> tallies =
            CardQuickSteps::steppedTallies(record->inlineTallies, tallyID, increase);
        if (!tallies)
            return;
        m_store.updateNote(noteID, true, [&](NoteRecord &note) { note.inlineTallies = *tallies; });
    }
    // The refresh waits for a later turn of the scheduler, after the step has returned. This
    // object may be gone by then, hence the guarded pointer. For an open note it is posted
    // whatever the controller did with the step.
    m_scheduler.post(this, [self = QPointer(this), noteID] {
        if (self)
            self->refreshOverviewPreview(noteID, true);
    });
}
