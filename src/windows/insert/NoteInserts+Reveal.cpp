/*
 * Finds a floating object by id in an open note, selects it and scrolls it towards the middle, or
 * opens the editor window of a code block. Revealing runs in a fixed order: window to the front,
 * old selections cleared, slots searched kind by kind, then select and centre. One list of kinds
 * drives the search and another the clearing, and they are not the same.
 */
#include "windows/insert/NoteInserts.h"

#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <QtWidgets/QScrollArea>
#include <algorithm>
#include <array>

namespace {

// The kinds an object is looked for in; progress bars, focus timers and mind maps are not
// revealed.
constexpr std::array revealedKinds{
    FloatingKind::image,          FloatingKind::video,         FloatingKind::file,
    FloatingKind::codeBlock,      FloatingKind::table,         FloatingKind::checklist,
    FloatingKind::textBox,        FloatingKind::shape,         FloatingKind::divider,
    FloatingKind::folderShortcut, FloatingKind::noteReference, FloatingKind::linkPreview,
    FloatingKind::contactCard,    FloatingKind::clicker,       FloatingKind::countdown,
    FloatingKind::shortcut,
};

// The kinds deselected one by one. Progress, mind maps and focus timers are here though the search
// skips them, so a new kind needs a decision for both lists.
constexpr std::array clearedKinds{
    FloatingKind::image,          FloatingKind::video,       FloatingKind::file,
    FloatingKind::codeBlock,      FloatingKind::textBox,     FloatingKind::checklist,
    FloatingKind::divider,        FloatingKind::shape,       FloatingKind::noteReference,
    FloatingKind::folderShortcut, FloatingKind::linkPreview, FloatingKind::contactCard,
    FloatingKind::clicker,        FloatingKind::progress,    FloatingKind::mindMap,
    FloatingKind::focusTimer,     FloatingKind::countdown,   FloatingKind::shortcut,
};

} // namespace

void NoteInserts::revealFloatingObject(const QUuid &noteID, const QUuid &objectID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    if (!noteWindow || !textView)
        return;
    makeNoteWindowKeyAndOrderFront(*noteWindow);
    // Done before the search, so an id that no searched slot holds still leaves the note in front
    // with these selections cleared.
    clearFloatingObjectSelection(*textView);
    FloatingObjectHost &host = floatingObjectHost(*textView);
    for (const FloatingKind kind : revealedKinds) {
        // The first slot with a live view for the id settles the kind as well, so callers need
        // only pass the id.
        if (FloatingObjectView *view = floatingKindSlot(host, kind).liveView(objectID)) {
            selectFloatingObject(host, kind, objectID);
            centerFloatingObjectView(*view, *textView);
            return;
        }
    }
}

void NoteInserts::openCodeBlockEditor(const QUuid &noteID, const QUuid &codeBlockID)
{
    MirvoTextView *textView = m_windows.window(noteID) ? m_windows.liveTextView(noteID) : nullptr;
    CodeBlockHosting *blocks =
        textView ? CodeBlockHosting::of(floatingObjectHost(*textView)) : nullptr;
    // The editor opens only for a block that has a live view in this note; another id does
    // nothing.
    if (blocks && floatingKindSlot(floatingObjectHost(*textView), FloatingKind::codeBlock)
                      .liveView(codeBlockID))
        blocks->openEditorWindow(codeBlockID);
}

void NoteInserts::clearFloatingObjectSelection(MirvoTextView &textView)
{
    FloatingObjectHost &host = floatingObjectHost(textView);
    for (const FloatingKind kind : clearedKinds)
        selectFloatingObject(host, kind, std::nullopt);
    endSingleFloatingSelections(host);
}

// An object at y 1000 and 100 high has its middle at 1050; in a viewport 600 high the requested
// rectangle runs from 750 to 1350, centred on the object. Its width is kept at 1 or more so that
// the rectangle is not empty.
void NoteInserts::centerFloatingObjectView(const FloatingObjectView &objectView,
                                           MirvoTextView &textView)
{
    const Rect frame = floatingViewFrame(objectView);
    const QScrollArea *area = enclosingScrollArea(textView);
    const double height = area ? area->viewport()->height() : 0;
    // Without a scroll area, or with one of no height, there is nothing to centre in, so the
    // object's plain frame is asked for instead.
    if (height <= 0) {
        TextScrollGuard::of(textView).scrollViewportRectToVisible(
            QRectF(frame.minX(), frame.minY(), frame.width(), frame.height()));
        return;
    }
    if (!TextScrollGuard::of(textView).scrollGuardAllowsScrolling())
        return;
    // A view as tall as the visible part, centred on the object: it ends up in the middle
    // when the text reaches far enough.
    TextScrollGuard::of(textView).scrollViewportRectToVisible(
        QRectF(frame.minX(), frame.midY() - height / 2, std::max(frame.width(), 1.0), height));
}
