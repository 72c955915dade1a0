/*
 * Gives a default size back to notes outside a stack whose width or height NoteFrameRules counts
 * as hard capped. An open note is repaired through its window and its record together, with the
 * new frame fitted to the visible area, while a note without a window gets a whole new-note frame
 * in its record. The full sweep takes the open windows first and then the stored records. Neither
 * path changes a note when the default size comes out non-finite or not positive.
 */
#include "windows/placement/NoteFrames.h"

#include "model/placement/NotePlacement.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/placement/CurrentScreens.h"
#include "windows/placement/NoteFramesPeers.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/window/NoteFrameRules.h"
#include "windows/window/NoteWindow.h"

#include <cmath>

namespace {

bool hasHardCappedSide(const Rect &frame)
{
    return NoteFrameRules::isHardCapped(frame.size.width) ||
           NoteFrameRules::isHardCapped(frame.size.height);
}

bool isUsableSize(Size size)
{
    // An infinite size would pass the comparisons with zero, so finiteness is tested separately.
    return std::isfinite(size.width) && std::isfinite(size.height) && size.width > 0 &&
           size.height > 0;
}

// Each side a stack left at the cap gets the default side; a new height hangs from the top edge.
Rect withDefaultForCappedSides(const Rect &frame, Size defaultSize)
{
    Rect repaired = frame;
    if (NoteFrameRules::isHardCapped(frame.size.width))
        repaired.size.width = defaultSize.width;
    if (NoteFrameRules::isHardCapped(frame.size.height)) {
        repaired.size.height = defaultSize.height;
        // The top edge is the larger y: a frame at y 100 with height 900 tops out at 1000, so a
        // default height of 300 moves the origin to 700.
        repaired.origin.y = frame.maxY() - defaultSize.height;
    }
    return repaired;
}

} // namespace

void NoteFrames::repairHardCappedLooseNoteFrame(NoteWindow &noteWindow)
{
    if (!noteWindow.noteID || m_peers.stackPlacement(*noteWindow.noteID))
        return;
    const QUuid noteID = *noteWindow.noteID;
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return;
    const ScreenLayout layout = m_windows.screens();
    const Size preferred{m_store.preferences().defaultWidth, m_store.preferences().defaultHeight};
    const Rect area = m_windows.visibleFrameOf(noteWindow.frame());
    const Size defaultSize = NotePlacement::defaultNoteSize(layout, preferred, area);
    if (!isUsableSize(defaultSize))
        return;
    Rect source;
    // The record's frame is tried first; the window's own frame is the source only when the record
    // has no capped side.
    if (hasHardCappedSide(record->frame))
        source = record->frame;
    else if (hasHardCappedSide(noteWindow.frame()))
        source = noteWindow.frame();
    else
        return;
    const Rect fitted = NotePlacement::fittedNoteFrame(
        layout, preferred, withDefaultForCappedSides(source, defaultSize), area);
    if (noteWindow.frame() == fitted)
        return;
    noteWindow.setFrame(fitted);
    m_store.updateNote(noteID, true, [fitted](NoteRecord &note) { note.frame = fitted; });
    qCCritical(lcWindows) << "Repaired hard-capped loose note frame for"
                          << Identifier::text(noteID);
}

void NoteFrames::repairHardCappedFrames()
{
    const QList<QUuid> openIDs = m_windows.openWindowIDs();
    // Notes that had a window are left out of the second loop, whether or not the first loop
    // changed them.
    const QSet<QUuid> open(openIDs.cbegin(), openIDs.cend());
    for (const QUuid &noteID : openIDs) {
        if (NoteWindow *noteWindow = m_windows.window(noteID))
            repairHardCappedLooseNoteFrame(*noteWindow);
    }
    const ScreenLayout layout = m_windows.screens();
    const Size preferred{m_store.preferences().defaultWidth, m_store.preferences().defaultHeight};
    // Repairs update the store: walk a copy.
    const QList<NoteRecord> notes = m_store.notes();
    for (const NoteRecord &note : notes) {
        if (open.contains(note.id) || m_peers.stackPlacement(note.id) ||
            !hasHardCappedSide(note.frame))
            continue;
        if (!isUsableSize(NotePlacement::defaultNoteSize(layout, preferred)))
            continue;
        // Position and both sides are replaced here, even if only one side was capped, because
        // there is no window whose place should be kept.
        const Rect frame = m_windows.nextNewNoteFrame();
        m_store.updateNote(note.id, true, [frame](NoteRecord &record) { record.frame = frame; });
        qCCritical(lcWindows) << "Repaired hard-capped closed note frame for"
                              << Identifier::text(note.id);
    }
}
