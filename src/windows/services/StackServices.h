#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class MemberWindowSettings;
class PeekedOutMembers;
class SavedStackAnswers;
class SpringServices;
class StackMembership;
class LibraryStackOperations;
// Inactive is its first value.
enum class StackCustomSortNoteState;
class QPointF;
class QWidget;
struct ScreenInfo;
struct SavedLayoutListing;
enum class StackTitleStripPress;
enum class StickyColor : quint8;

// The stacks of the desktop, as the window manager drives them; their bubbles and the Spring,
// their membership, their peeked-out members and their members' settings are families of their
// own, so that a caller includes, and a fake subclasses, only the family it asks. Every default
// answers as a desktop without stacks does.
class StackServices
{
public:
    virtual ~StackServices() = default;
    // The desktop bubbles, the Spring and the fan bubble (SpringServices.h); without stacks
    // they answer as a desktop without bubbles does.
    virtual SpringServices &spring();
    // Which notes the stacks hold and where each stands (StackMembership.h), and the members
    // peeked out beside their piles (PeekedOutMembers.h); without stacks no note is a member.
    virtual StackMembership &membership();
    virtual PeekedOutMembers &peekedOutMembers();
    // A member's settings: its stack's window settings and its gear (MemberWindowSettings.h).
    virtual MemberWindowSettings &memberSettings();
    // Brings back what the stacks file holds; a file that cannot be read restores nothing.
    virtual void restoreStacks() {}
    // Whether the stack that holds the note is being dragged on screen; its editors take no
    // new values meanwhile. Nothing is dragged where there are no stacks.
    virtual bool isDraggingStackOf(const QUuid & /*noteID*/) const { return false; }
    virtual bool isDraggingAnyStack() const { return false; }
    // A stacked member's window took a new size from the user, one call per step: a peeked-out
    // member's stack keeps its peek in step, a pile's front carries the pile along (and may
    // size the front again). Then the end of the resize, for a peeked-out member or one in the
    // pile. Nothing is stacked without stacks.
    virtual void memberWindowDidResize(const QUuid & /*noteID*/) {}
    virtual void finishPeekedMemberResize(const QUuid & /*noteID*/) {}
    virtual void finishMemberResize(const QUuid & /*noteID*/) {}
    // The arrangement commands of a note's resize corner. Without stacks none is available;
    // `hasArrangementSnapshot` tells whether "Restore Previous Layout" has anything to restore.
    virtual bool arrangementAvailable() const { return false; }
    virtual bool hasArrangementSnapshot() const { return false; }
    // Whether the target screen shows enough notes to stack. None do without stacks.
    virtual bool canStackVisibleNotes() const { return false; }
    virtual void stackVisibleNotes() {}
    // Unstacking the stack that holds a note: its notes fan out as loose windows.
    virtual void unstackNoteStack(const QUuid & /*noteID*/) {}
    virtual void arrangeVisibleNotes() {}
    // Lays out notes just opened together on the screen as Arrange Visible Notes lays out all
    // of its notes (a shelf, a grid or one stack), with no snapshot for Escape to take back.
    // They stay where they opened without stacks.
    virtual void arrangeOpenedNotes(const QList<QUuid> & /*noteIDs*/,
                                    const ScreenInfo & /*screen*/)
    {
    }
    virtual void restorePreviousLayout() {}
    // Asks for a name over `parent` and saves the target screen's arrangement under it;
    // nothing when the user cancels.
    virtual void promptAndSaveCurrentLayout(QWidget * /*parent*/) {}
    virtual void applySavedLayout(const QUuid & /*layoutID*/) {}
    // None without stacks.
    virtual QList<SavedLayoutListing> savedLayouts() const;
    // The embedded title's questions. A member whose stack is dragged, settling, compressed or
    // animating keeps its close button hidden.
    virtual bool isTitleCloseButtonHeldByStack(const QUuid & /*noteID*/) const { return false; }
    // A buried member of a compressed or animating stack shows no hover on its close button.
    virtual bool isTitleCloseHoverSuppressed(const QUuid & /*noteID*/) const { return false; }
    // A member behind the front of a compressed stack, not peeked out; false for a note in no
    // stack.
    virtual bool isBuriedInCompressedStack(const QUuid & /*noteID*/) const { return false; }
    // A right click on the title of a member that is not peeked out shows the stack's menu at
    // the pointer; false when the note is in no stack or peeks out, and its own title menu
    // shows.
    virtual bool showStackMenuForMember(const QUuid & /*noteID*/) { return false; }
    // After a title menu of a member closed, its stack puts its windows back in order.
    virtual void settleStackAfterMenu(const QUuid & /*noteID*/) {}
    // Whether the stack that holds the note moves its members' frames right now.
    virtual bool isStackOfNoteAnimating(const QUuid & /*noteID*/) const { return false; }
    // Re-applies the window order of the stack that holds the note.
    virtual void applyStackZOrderOf(const QUuid & /*noteID*/) {}
    // A note is being deleted, archived or discarded, or is gone from the store: it leaves the
    // live stack that holds it, or, in none, every saved stack, before its window goes; once its
    // record is gone its bubble goes too.
    virtual void removeNoteFromStacks(const QUuid & /*noteID*/) {}
    // A note closes without a place in a pile: it leaves the live stacks that list it, their
    // saved stacks keeping it as a closed member.
    virtual void removeClosingNoteFromStacks(const QUuid & /*noteID*/) {}
    // The close shortcut on a member pulled out of its pile (peeked out, with no place in the
    // layout): the note leaves its stack and every saved one and stays open as a loose note.
    // False for any other note, which closes as usual; none is pulled out without stacks.
    virtual bool releasePulledOutMember(const QUuid & /*noteID*/) { return false; }
    // The displays changed and the note windows have been placed: stacks follow their
    // displays, displaced bubbles return home and bubbles leave displays that are gone. Without
    // stacks nothing moves.
    virtual void followDisplayChange() {}
    // Gathering onto one display: the stacks continue the cascade after the notes already
    // placed (then the bubbles follow, SpringServices::gatherBubbles).
    virtual void gatherStacks(const ScreenInfo & /*screen*/, int /*placedNotes*/) {}
    // The pointer moved over the note's window, at a desktop point, no matter the buttons: the
    // pile of a stacked note follows it. Nothing follows where there are no stacks.
    virtual void notePointerMoved(const QUuid & /*noteID*/, Point /*point*/) {}
    // A note's title rail came up beside its note: the stacks' rails make room for it.
    virtual void noteTitleRailPresented() {}
    // Every stack's bar and action rail that shows fades away. Nothing shows without stacks.
    virtual void hideAllStackChrome() {}
    // The stack that holds the note leaves its windows where they are for a while (a popover
    // of the note opens or closes over them).
    virtual void holdOffReconciling(const QUuid & /*noteID*/, double /*seconds*/) {}
    // A note was unlocked: the stack that holds it comes to the front, and the note takes the
    // keyboard when it peeks out. False for a note in no stack, which shows on its own.
    virtual bool raiseStackHolding(const QUuid & /*noteID*/) { return false; }
    // The user began, or ended, carrying a note window: the stacks' bars and rails step aside,
    // and a rail carried along with its pile's one window comes back. Nothing without stacks.
    virtual void noteWindowDragDidBegin(const QUuid & /*noteID*/) {}
    virtual void noteWindowDragDidEnd(const QUuid & /*noteID*/) {}
    // A note window moved under a user drag, its drag ended, or every drop session ends. Nothing
    // is dropped where there are no stacks.
    virtual void updateDropSession(const QUuid & /*noteID*/) {}
    virtual void finishDropSession(const QUuid & /*noteID*/) {}
    virtual void endDropSession() {}
    // The note's closed saved stack opens around it, or the member peeking out of its live
    // stack goes back in; false when the note's window should open on its own.
    virtual bool openSavedStackContainingNote(const QUuid & /*noteID*/) { return false; }
    // A press on a title strip that may drag the note's whole stack (StackTitleStripPress.h);
    // a probe lasts until `endTitleStripProbe`. The note moves alone without stacks.
    virtual StackTitleStripPress pressTitleStrip(const QUuid &noteID);
    virtual void endTitleStripProbe(const QUuid & /*noteID*/) {}
    // A left press reached the note's window. When the note is laid out in a stack or peeks out
    // of one, that stack is first brought back in step with its windows; the press then goes
    // on as usual. Nothing happens for a note in no stack.
    virtual void handleStackMemberPress(const QUuid & /*noteID*/) {}
    // The probed stack follows the pointer from `start`, in screen coordinates; false when the
    // stack is gone.
    virtual bool beginTitleStripDrag(const QUuid & /*noteID*/, const QPointF & /*start*/)
    {
        return false;
    }
    virtual void moveTitleStripDrag(const QUuid & /*noteID*/, const QPointF & /*mouse*/) {}
    virtual void endTitleStripDrag(const QUuid & /*noteID*/, const QPointF & /*mouse*/) {}
    // Closing a note laid out in a stack fades its window out while the pile closes ranks;
    // false when the note is not laid out in one and closes as usual. Showing the note again
    // during the fade cancels it.
    virtual bool closeStackMemberWithFade(const QUuid & /*noteID*/) { return false; }
    virtual void cancelCloseFade(const QUuid & /*noteID*/) {}

    // windows/surfacing: a note surfaced for a reminder brings its stack along. A note in no
    // live stack opens the saved stack of two or more notes that lists it, without taking the
    // keyboard (true); false otherwise. Whether the note's stack is folded into its bubble
    // (none for a note in no stack), and spreading it out. A folded stack's tucked members
    // that show and no longer surface a reminder are ordered out again. The note's stack
    // orders its windows again, even when nothing it knows of changed. Without stacks there
    // is nothing to open, fold or order.
    virtual bool reopenSavedStackOfNote(const QUuid & /*noteID*/) { return false; }
    virtual std::optional<bool> isStackOfNoteCollapsed(const QUuid & /*noteID*/) const
    {
        return std::nullopt;
    }
    virtual void expandStackOfNote(const QUuid & /*noteID*/) {}
    virtual void refreshBuriedContentCoversOf(const QUuid & /*noteID*/) {}
    virtual void reorderStackOfNoteAfresh(const QUuid & /*noteID*/) {}

    // windows/fullpicture: opening notes from the overview.
    // The collapsed stack that holds the note, and does not have it peeked out, spreads out
    // again (true); false for any other note, and where there are no stacks.
    virtual bool expandCollapsedStackHolding(const QUuid & /*noteID*/) { return false; }
    // Gathers the open notes into one new stack that records `folderID`; only the windows that
    // show on the desktop in view join it. Nothing is stacked where there are no stacks.
    virtual void stackOpenNotes(const QList<QUuid> & /*noteIDs*/,
                                const std::optional<QUuid> & /*folderID*/)
    {}
    // Tells why a stack cannot take `count` notes ("Stack is full"). Nothing where there are
    // no stacks.
    virtual void showStackCapacityNotice(int /*count*/,
                                         const std::optional<QUuid> & /*anchorNoteID*/,
                                         const std::optional<QUuid> & /*targetStackID*/)
    {}

    // windows/chrome: a stack sorted by hand. How the note shows in it (inactive for a note
    // whose stack is not being sorted), whether it carries the "Done Reordering" button, and
    // that button's press, which ends the sort of the note's stack. Nothing is sorted where
    // there are no stacks.
    virtual StackCustomSortNoteState customSortState(const QUuid & /*noteID*/) const { return {}; }
    virtual bool carriesCustomSortDone(const QUuid & /*noteID*/) const { return false; }
    virtual void finishCustomSortFromDone(const QUuid & /*noteID*/) {}

    // Collapsing a pile into its bubble: the note's stack folds away (true) while the Desktop
    // Spring is on; false for a note in no stack or with the Spring off.
    virtual bool collapseStackOfNote(const QUuid & /*noteID*/) { return false; }
    // Peek: the whole-stack hide's services. With the Spring off the note's whole stack hides
    // (true), or shows again when it is hidden; false for a note in no stack or with the
    // Spring on.
    virtual bool hideStackOfNote(const QUuid & /*noteID*/) { return false; }

    // The peek is made and handed to the window manager (StackWindowServices::adoptPeek), once;
    // nothing peeks where there are no stacks.
    virtual void ensurePeek() {}

    // The catalogue and changes of the library's Stacks pane; none without stacks.
    virtual LibraryStackOperations *libraryStackOperations() { return nullptr; }
    // What the library and the restored notes ask of the saved stacks; none without stacks.
    virtual SavedStackAnswers *savedStackAnswers() { return nullptr; }

    // The library sidebar's folder menu. The folder's notes by the top edge of their open
    // windows, highest first, the others after them in the store's order; and the
    // recolourings that change such notes one after the other: each a different colour,
    // shades of one hue (a random one when none), one paper colour. There are no notes and
    // nothing changes where there are no stacks.
    virtual QList<QUuid> folderNoteIDs(const QUuid & /*folderID*/) const { return {}; }
    virtual void recolorNotesUniquely(const QList<QUuid> & /*noteIDs*/) {}
    virtual void recolorNotesAsSpectrum(const QList<QUuid> & /*noteIDs*/,
                                        std::optional<double> /*hue*/)
    {}
    virtual void recolorNotesInColor(const QList<QUuid> & /*noteIDs*/, StickyColor /*color*/) {}
};
