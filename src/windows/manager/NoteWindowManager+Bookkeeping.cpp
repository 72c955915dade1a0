#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "model/codeblocks/CodeSnippet.h"
#include "model/inline/InlineChecklist.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QApplication>

namespace {

// Copies one kind of inline item from the note's text view into its record, touching the
// record only when the lists differ: an equal list must cause no save and no sync mark.
template<class Item>
void storeInlineList(NoteWindowManager &manager, const QUuid &noteID, const QList<Item> &items,
                     QList<Item> NoteRecord::*field)
{
    const std::optional<NoteRecord> record = manager.store().noteByID(noteID);
    if (!record || (*record).*field == items)
        return;
    manager.store().updateNote(noteID, [&](NoteRecord &changed) { changed.*field = items; });
}

} // namespace

void NoteWindowManager::syncChecklists(const QUuid &noteID)
{
    if (const MirvoTextView *textView = shownTextView(noteID); textView && readInlineChecklists)
        storeInlineList(*this, noteID, readInlineChecklists(*textView),
                        &NoteRecord::inlineChecklists);
}

void NoteWindowManager::syncCodeBlocks(const QUuid &noteID)
{
    const MirvoTextView *textView = shownTextView(noteID);
    if (!textView || !readCodeBlocks)
        return;
    if (const std::optional<QList<CodeSnippet>> blocks = readCodeBlocks(*textView))
        storeInlineList(*this, noteID, *blocks, &NoteRecord::codeBlocks);
}

void NoteWindowManager::reburyDesktopNote(const QUuid &noteID)
{
    // The user is working in one of our windows: a glued note they just left stays put.
    if (QApplication::activeWindow())
        return;
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record || !record->isGluedToDesktop)
        return;
    NoteWindow *noteWindow = window(noteID);
    // On another desktop it is behind nothing of ours; reordering it would only disturb that
    // desktop. A window on every desktop counts as on this one.
    if (noteWindow && noteWindow->isOnActiveSpace())
        noteWindow->orderBack();
}

void NoteWindowManager::refrontWindows(const QList<QPointer<QWidget>> &windows)
{
    m_scheduler.post(this, [this, windows] {
        activateApplication();
        for (const QPointer<QWidget> &captured : windows) {
            if (auto *noteWindow = qobject_cast<NoteWindow *>(captured.data())) {
                noteWindow->orderFrontRegardless();
            } else if (captured) {
                captured->show();
                captured->raise();
            }
        }
    });
}
