/*
 * Brings the number of live editors down towards the budget. Requests are delayed and merged into
 * one pass, which counts the live editors, collects the notes that must keep theirs and unloads
 * others, least recently viewed first. The budget is a target: the pass may end above it when too
 * many notes are kept or canUnloadEditor refuses the candidates.
 */
#include "windows/visibility/LiveEditorBudget.h"

#include "model/note/record/NoteRecord.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/reminderpanel/ReminderPanels.h"
#include "windows/visibility/LiveEditorBudgetPeers.h"
#include "windows/voice/VoiceMemos.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QApplication>
#include <algorithm>

void LiveEditorBudget::scheduleLiveEditorBudgetEnforcement(double delaySeconds)
{
    // Only the last request of a burst runs.
    pendingLiveEditorBudgetEnforcement.cancel();
    pendingLiveEditorBudgetEnforcement =
        m_scheduler.schedule(Clock::seconds(delaySeconds), this, [this] {
            // Cleared before the pass runs, so a request made during it would not be wiped
            // afterwards.
            pendingLiveEditorBudgetEnforcement = {};
            enforceLiveEditorBudget();
        });
}

void LiveEditorBudget::enforceLiveEditorBudget()
{
    // The pass is dropped here, not postponed; the next request starts another.
    if (m_windows.room<FullPicturePresence>().isFullPictureShown())
        return;
    QList<QPair<QUuid, NoteWindow *>> live;
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        NoteWindow *noteWindow = m_windows.window(noteID);
        if (noteWindow && !editorUnloadedNoteIDs.contains(noteID) && noteWindow->textView())
            live.append({noteID, noteWindow});
    }
    if (live.size() <= budget)
        return;

    // The notes the user works in keep their editors, and so do the most recently viewed.
    QSet<QUuid> kept;
    for (const auto &[noteID, noteWindow] : std::as_const(live)) {
        if (noteWindow->isKeyWindow() || QApplication::activeWindow() == noteWindow)
            kept.insert(noteID);
    }
    if (const std::optional<QUuid> recording = m_windows.room<VoiceMemos>().activeRecordingNoteID())
        kept.insert(*recording);
    for (const QUuid &noteID : m_peers.notesWithContextPopover())
        kept.insert(noteID);
    const auto &reminderPanels = m_windows.room<ReminderPanels>().reminderPanels;
    for (auto it = reminderPanels.cbegin(); it != reminderPanels.cend(); ++it) {
        if (it.value())
            kept.insert(it.key());
    }
    // Ranks all open notes, also those whose editor is already unloaded, so the kept set can hold
    // notes that are not in the live list.
    QList<QPair<QUuid, Date>> openByViewed;
    for (const NoteRecord &record : m_store.notes()) {
        if (m_windows.window(record.id))
            openByViewed.append({record.id, m_store.lastViewedAt(record.id)});
    }
    std::ranges::stable_sort(openByViewed, std::ranges::greater(), &QPair<QUuid, Date>::second);
    for (const auto &[noteID, viewed] :
         openByViewed.first(std::min<qsizetype>(budget, openByViewed.size())))
        kept.insert(noteID);

    // With a budget of 12, 20 live editors and 15 kept notes, 20 - 15 = 5 go; with 12 kept, 8 go.
    // If only 13 of the 15 kept are live, there are 7 candidates for those 5 places.
    qsizetype toUnload = live.size() - std::max<qsizetype>(budget, kept.size());
    if (toUnload <= 0)
        return;
    QList<QPair<QUuid, NoteWindow *>> candidates;
    std::ranges::copy_if(live, std::back_inserter(candidates),
                         [&kept](const auto &entry) { return !kept.contains(entry.first); });
    std::ranges::sort(candidates, [this](const auto &a, const auto &b) {
        return m_store.lastViewedAt(a.first) < m_store.lastViewedAt(b.first);
    });
    for (const auto &[noteID, noteWindow] : std::as_const(candidates)) {
        if (toUnload == 0)
            break;
        // Refused candidates, and those whose editor could not be written back, do not count:
        // the next older one goes instead.
        if (!canUnloadEditor(noteID, *noteWindow, false))
            continue;
        unloadEditor(noteID, *noteWindow, budgetSnapshotLimit);
        // unloadEditor returns nothing; the note's presence in this set is what tells that its
        // editor really went.
        if (editorUnloadedNoteIDs.contains(noteID))
            --toUnload;
    }
}
