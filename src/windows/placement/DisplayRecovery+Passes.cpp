/*
 * Puts windows back in reach after the displays changed. Loose notes first shift with a display
 * that moved; then stashed notes return to a display that is back, notes whose home display went
 * are cascaded on a receiving screen, and shown notes still out of sight are cascaded there too.
 * Other app windows are pulled in by a separate pass. The note passes share the stashed home
 * frames and the home display of a note, and each starts from the frames the one before left, so
 * their order matters. Stack members are not moved here.
 */
#include "windows/placement/DisplayRecovery.h"

#include "model/library/LibraryWindowIdentity.h"
#include "model/placement/NotePlacement.h"
#include "platform/desktop/ScreenSpace.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/placement/CurrentScreens.h"
#include "windows/placement/DisplayGeometry.h"
#include "windows/placement/NoteFrames.h"
#include "windows/services/JotBarControl.h"
#include "windows/services/StackMembership.h"
#include "windows/services/preferences/NotesForPreferences.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QApplication>

namespace {

// The thresholds for a frame to count as shown. recordOpenedNoteGeometry passes the same 80 and 40
// when it decides whether to stash a note, so both places must change together, or notes would be
// stashed by one measure and returned by another.
constexpr double shownWidth = 80;
constexpr double shownHeight = 40;

bool isShownEnough(const QList<Rect> &visibleFrames, const Rect &frame)
{
    return NotePlacement::frameIsOnScreens(visibleFrames, frame, shownWidth, shownHeight);
}

// Where windows go that have lost their display: the screen under the pointer, else the main
// one, else the first.
std::optional<ScreenInfo> receivingScreen(const ScreenLayout &layout)
{
    // The keys of the frame map are the candidates, so the choice is among the displays that map
    // holds.
    const QList<quint32> numbers = ::displayFramesByNumber(layout).keys();
    return DisplayGeometry::screenForDisplayNumbers(layout, {numbers.cbegin(), numbers.cend()});
}

// The pointer leads into the given layout and is good only as long as that layout lives unchanged.
// Null means no screen bears the name now.
const ScreenInfo *screenNamed(const ScreenLayout &layout, const QString &name)
{
    for (const ScreenInfo &screen : layout.screens) {
        if (screen.name == name)
            return &screen;
    }
    return nullptr;
}

bool isAppWindowKeptOnScreen(const QWidget &widget)
{
    // The type check leaves out popups, tooltips and splash screens, which are top-level widgets
    // as well.
    const Qt::WindowType type = widget.windowType();
    // The library and the preferences have a rule of their own (recoverAuxiliaryWindows).
    return widget.isVisible() && !qobject_cast<const NoteWindow *>(&widget) &&
           widget.objectName() != QLatin1String(LibraryWindowIdentity::objectName) &&
           !NotesForPreferences::isPreferencesWindow(widget) &&
           (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool);
}

} // namespace

// The list is built before a caller moves anything, so setting frames does not disturb the walk.
// It holds plain window pointers and is meant to be used at once.
QList<QPair<QUuid, NoteWindow *>> DisplayRecovery::shownLooseNoteWindows()
{
    QList<QPair<QUuid, NoteWindow *>> shown;
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        NoteWindow *noteWindow = m_windows.window(noteID);
        if (noteWindow && noteWindow->isVisible() &&
            !m_windows.stackMembership().isStackMember(noteID))
            shown.append({noteID, noteWindow});
    }
    return shown;
}

// The shift is added to the recorded frame and not to the window's present one, which the system
// may already have changed. With a shift of (1920, 0), a frame recorded at (100, 50) goes to
// (2020, 50).
void DisplayRecovery::relocateNotesWithDisplays(const ScreenLayout &layout)
{
    const DisplayFrames now = ::displayFramesByNumber(layout);
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        NoteWindow *noteWindow = m_windows.window(noteID);
        // A stashed note stands in a temporary place, so it does not follow the display it happens
        // to be on; returnStashedNotes deals with it.
        if (!noteWindow || m_windows.stackMembership().isStackMember(noteID) ||
            m_stashedHomeFrames.contains(noteID))
            continue;
        const auto recorded = m_noteDisplayGeometryFrames.constFind(noteID);
        if (recorded == m_noteDisplayGeometryFrames.cend())
            continue;
        const std::optional<Point> shift =
            DisplayGeometry::displayShiftForFrame(m_noteDisplayGeometryScreens, now, *recorded);
        if (!shift)
            continue;
        const Rect moved = recorded->offsetBy(shift->x, shift->y);
        noteWindow->setFrame(moved);
        // The record moves along, so that it fits the arrangement stored after the loop.
        m_noteDisplayGeometryFrames.insert(noteID, moved);
    }
    // Replaced only after the loop, because each shift is measured from the old arrangement to the
    // new one.
    m_noteDisplayGeometryScreens = now;
    if (JotBarControl *jotBar = m_windows.jotBar())
        jotBar->repositionForDisplayChange();
}

// Returning comes before evacuating: a returned note has a connected display as its home again and
// is not picked up by the second step. With no screens at all, homes and stashes are left
// untouched.
void DisplayRecovery::reconcileDisplayHomes(const ScreenLayout &layout,
                                            const QSet<QString> &removed)
{
    if (layout.screens.isEmpty())
        return;
    // Stacks keep display homes of their own: a member only follows where it stands.
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        if (!m_windows.stackMembership().isStackMember(noteID))
            continue;
        // Without this, a note that later leaves its stack could still be sent back to the place
        // it had before joining.
        m_stashedHomeFrames.remove(noteID);
        if (const NoteWindow *noteWindow = m_windows.window(noteID)) {
            if (const std::optional<QString> display = displayNumberForFrame(noteWindow->frame()))
                m_noteHomeDisplay.insert(noteID, *display);
        }
    }
    if (m_store.preferences().returnNotesToDisplayOnReconnect)
        returnStashedNotes(layout);
    if (!removed.isEmpty())
        evacuateNotes(layout, removed);
}

// A note with a known home returns only to the screen of that name. A note stashed on opening has
// no home, and takes the first screen that shows enough of its stashed frame.
void DisplayRecovery::returnStashedNotes(const ScreenLayout &layout)
{
    const QList<Rect> visibleFrames = layout.visibleFrames();
    const Size preferredSize{m_store.preferences().defaultWidth,
                             m_store.preferences().defaultHeight};
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        NoteWindow *noteWindow = m_windows.window(noteID);
        const auto stash = m_stashedHomeFrames.constFind(noteID);
        if (!noteWindow || stash == m_stashedHomeFrames.cend() ||
            m_windows.stackMembership().isStackMember(noteID))
            continue;
        const std::optional<QString> home = homeDisplay(noteID);
        const ScreenInfo *target = home ? screenNamed(layout, *home) : nullptr;
        // The home is known but not connected: the note waits, even if another screen could show
        // the stashed frame.
        if (home && !target)
            continue;
        // The same index reads both lists, so visibleFrames must keep the order of layout.screens.
        // The loop is passed over when the home was found by name.
        for (qsizetype i = 0; !target && i < layout.screens.size(); ++i) {
            if (isShownEnough({visibleFrames.at(i)}, *stash))
                target = &layout.screens.at(i);
        }
        if (!target)
            continue;
        // The stashed frame is fitted to the visible area of the target, as a display can come
        // back with another size.
        noteWindow->setFrame(
            NotePlacement::fittedNoteFrame(layout, preferredSize, *stash, target->visibleFrame));
        // A screen without a name cannot be looked up again, so no home is kept rather than an
        // empty one.
        if (target->name.isEmpty())
            m_noteHomeDisplay.remove(noteID);
        else
            m_noteHomeDisplay.insert(noteID, target->name);
        // Removed last, because stash points into this hash and is still read above.
        m_stashedHomeFrames.remove(noteID);
    }
}

// The home display stays the removed one here; returnStashedNotes needs that name to recognise the
// display when it is back.
void DisplayRecovery::evacuateNotes(const ScreenLayout &layout, const QSet<QString> &removed)
{
    const std::optional<ScreenInfo> receiver = receivingScreen(layout);
    if (!receiver)
        return;
    int k = 0;
    for (const auto &[noteID, noteWindow] : shownLooseNoteWindows()) {
        const std::optional<QString> home = homeDisplay(noteID);
        if (!home || !removed.contains(*home))
            continue;
        // An existing stash is kept: a note driven from one display to the next still goes back to
        // the first place. The saved frame is preferred, since the system may have moved the
        // window already.
        if (!m_stashedHomeFrames.contains(noteID))
            m_stashedHomeFrames.insert(
                noteID,
                m_windows.room<NoteFrames>().savedNoteFrame(noteID).value_or(noteWindow->frame()));
        // The slot number rises only for notes that move. If the first and third notes are
        // evacuated, they get slots 0 and 1 without a gap.
        noteWindow->setFrame(
            NotePlacement::cascadeSlotFrame(k++, receiver->visibleFrame, noteWindow->frame().size));
    }
}

// Catches notes the earlier passes left out of sight, such as one without a home or one whose
// display shrank. The stash takes the present frame here, and the home display is not changed.
void DisplayRecovery::rescueOffscreenNotes(const ScreenLayout &layout)
{
    const std::optional<ScreenInfo> receiver = receivingScreen(layout);
    if (layout.screens.isEmpty() || !receiver)
        return;
    const QList<Rect> visibleFrames = layout.visibleFrames();
    int k = 0;
    for (const auto &[noteID, noteWindow] : shownLooseNoteWindows()) {
        const Rect frame = noteWindow->frame();
        if (isShownEnough(visibleFrames, frame))
            continue;
        if (!m_stashedHomeFrames.contains(noteID))
            m_stashedHomeFrames.insert(noteID, frame);
        noteWindow->setFrame(
            NotePlacement::cascadeSlotFrame(k++, receiver->visibleFrame, frame.size));
    }
}

// The program's other windows (dialogs, panels) are moved just far enough to stand whole on
// the receiving screen.
void DisplayRecovery::keepAppWindowsOnScreen(const ScreenLayout &layout)
{
    const std::optional<ScreenInfo> receiver = receivingScreen(layout);
    if (layout.screens.isEmpty() || !receiver)
        return;
    const QList<Rect> visibleFrames = layout.visibleFrames();
    const Rect &area = receiver->visibleFrame;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        if (!isAppWindowKeptOnScreen(*widget))
            continue;
        // The outer frame is used because move() places a top-level widget by its outer frame too.
        const Rect frame = ScreenSpace::fromQt(QRectF(widget->frameGeometry()));
        if (isShownEnough(visibleFrames, frame))
            continue;
        // The inner min pulls the window back from the far edge, the outer max wins at the near
        // one. On an area from 0 to 1920, a window 400 wide at 2500 goes to 1520. One 2000 wide
        // would give -80 and is put at 0, running over the far edge.
        const double x = std::max(area.minX(), std::min(frame.minX(), area.maxX() - frame.width()));
        const double y =
            std::max(area.minY(), std::min(frame.minY(), area.maxY() - frame.height()));
        const QRectF target = ScreenSpace::toQt(Rect(x, y, frame.width(), frame.height()));
        widget->move(target.topLeft().toPoint());
    }
}
