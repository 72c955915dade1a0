#include "windows/noteactions/NoteDuplication.h"

#include "model/values/Identifier.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/notes/NewNotes.h"

#include <QtCore/QPointer>
#include <algorithm>

namespace {

// The frame moved `offset` right and `offset` down (y grows upward) and kept `inset` inside the
// visible frame; a frame wider or taller than the room left keeps its size and starts at the
// inset from the left and the top.
Rect cascadedNoteFrame(const Rect &frame, const Rect &visible, double offset, double inset)
{
    const double right = visible.maxX() - inset - frame.width();
    const double top = visible.maxY() - inset - frame.height();
    const double x = std::max(visible.x() + inset, std::min(frame.x() + offset, right));
    const double y = std::min(top, std::max(frame.y() - offset, visible.y() + inset));
    return {x, y, frame.width(), frame.height()};
}

void carryTitleSettings(NoteStore &store, const QUuid &source, const QUuid &copy)
{
    const AppPreferences preferences = store.preferences();
    if (preferences.notesWithVisibleTitles.contains(source))
        store.setTitleVisible(copy, true);
    if (preferences.notesWithRightAlignedTitles.contains(source))
        store.setTitleAlignment(copy, TitleAlignment::Right);
    else if (preferences.notesWithLeftAlignedTitles.contains(source))
        store.setTitleAlignment(copy, TitleAlignment::Left);
    if (preferences.notesWithHiddenTitleDividers.contains(source))
        store.setTitleDividerHidden(copy, true);
    const auto style = preferences.closeButtonXStyleByNote.constFind(Identifier::text(source));
    if (style != preferences.closeButtonXStyleByNote.cend())
        store.setCloseButtonXStyle(copy, *style);
}

} // namespace

NoteDuplication::NoteDuplication(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store)
{}

void NoteDuplication::duplicateNote(const QUuid &noteID)
{
    m_windows.closeContextPopover(noteID, false, true, {});
    if (m_windows.room<NewNotes>().atNoteLimit()) {
        m_windows.room<NewNotes>().presentNoteLimitPrompt([self = QPointer(this), noteID] {
            if (self)
                self->duplicateNote(noteID);
        });
        return;
    }
    // Composition still under way cancels the copy rather than leaving its text behind.
    if (!m_windows.room<NoteFlush>().commitPendingEdits(noteID))
        return;
    std::optional<NoteRecord> source = m_store.noteByID(noteID);
    if (!source)
        return;
    source->frame = cascadedNoteFrame(source->frame, m_windows.visibleFrameOf(source->frame),
                                      duplicateOffset, duplicateScreenInset);
    // The store makes the new identifier and the copies of the files; a failed copy is
    // logged and reported there and leaves no duplicate.
    const std::optional<NoteRecord> copy = m_store.duplicateNote(*source);
    if (!copy)
        return;
    carryTitleSettings(m_store, noteID, copy->id);
    m_windows.openNoteWindow(copy->id, true, true, false);
}
