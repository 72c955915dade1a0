#include "windows/manager/NoteFlush.h"

#include "model/codeblocks/CodeSnippet.h"
#include "model/inline/InlineChecklist.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

namespace {

// Copies one kind of inline item from the note's text view into its record, touching the
// record only when the lists differ: an equal list must cause no save and no sync mark.
template<class Item>
void storeInlineList(NoteStore &store, const QUuid &noteID, const QList<Item> &items,
                     QList<Item> NoteObjectLists::*field)
{
    const std::optional<NoteRecord> record = store.noteByID(noteID);
    if (!record || (*record).*field == items)
        return;
    store.updateNote(noteID, [&](NoteRecord &changed) { changed.*field = items; });
}

} // namespace

void NoteFlush::syncChecklists(const QUuid &noteID)
{
    if (const MirvoTextView *textView = m_windows.shownTextView(noteID);
        textView && readInlineChecklists)
        storeInlineList(m_store, noteID, readInlineChecklists(*textView),
                        &NoteRecord::inlineChecklists);
}

void NoteFlush::syncCodeBlocks(const QUuid &noteID)
{
    const MirvoTextView *textView = m_windows.shownTextView(noteID);
    if (!textView || !readCodeBlocks)
        return;
    if (const std::optional<QList<CodeSnippet>> blocks = readCodeBlocks(*textView))
        storeInlineList(m_store, noteID, *blocks, &NoteRecord::codeBlocks);
}
