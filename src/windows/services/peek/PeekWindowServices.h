#pragma once

#include <QtCore/QUuid>
#include <QtCore/qcontainerfwd.h>
#include <optional>

class QWidget;
class UserDefaults;
struct Rect;

// What only the peek asks of the window manager, beside the window services every stack feature
// shares (StackWindowServices.h): the shortcut's context, the notes viewed last, and showing,
// making and reopening the windows a peek brings up. Calls for a note without a window do
// nothing.
class PeekWindowServices
{
public:
    virtual ~PeekWindowServices() = default;

    // Whether the program was the active one when the last global shortcut fired.
    virtual bool appWasAlreadyActive() const = 0;
    // Where the peek keeps what must outlive the run.
    virtual UserDefaults &userDefaults() const = 0;

    // Choosing what a peek shows.
    // The note counts as the one viewed last.
    virtual void recordLastViewed(const QUuid &noteID) = 0;
    // The note viewed last of those with a window on the screen under the pointer, else the one
    // viewed last anywhere; a first note made there when the store holds none at all.
    virtual std::optional<QUuid> lastViewedNoteOrNewUnderPointer() = 0;
    // Notes whose bubble the user hid.
    virtual QSet<QUuid> &userHiddenBubbleNotes() = 0;

    // Peeking one note.
    // The window comes to the front of every other, whatever holds its front orders back,
    // without taking the keyboard; the note stops counting as hidden by the user.
    virtual void orderNoteWindowFrontRegardless(const QUuid &noteID) = 0;
    // The program comes forward for the note's window, which takes the keyboard and comes to
    // the front, on the desktop in view.
    virtual void bringNoteWindowForwardActivating(const QUuid &noteID) = 0;
    // The note was shown to the user: it is the one viewed last.
    virtual void noteDidShow(const QUuid &noteID) = 0;
    // A window about to show again is no longer minimised, has its editor back, and no work
    // meant for a hidden note fires on it later.
    virtual void readyNoteWindowToShow(const QUuid &noteID) = 0;
    // The note's text view takes the keyboard; false while its window shows none.
    virtual bool focusNoteTextView(const QUuid &noteID) = 0;

    // Peeking every note.
    // The open note on the display under the pointer viewed last (a hidden window counts),
    // else the note used last; none without either.
    virtual std::optional<QUuid> mostRecentNoteUnderPointer() = 0;
    // The program comes forward for the note's window, which takes the keyboard, and the note
    // counts as shown; with `orderFrontRegardless` the window is ordered front on the way
    // (clearing its hidden mark). Nothing without a window.
    virtual void activateNoteWindowAsShown(const QUuid &noteID, bool orderFrontRegardless) = 0;

    // Showing a whole stack.
    // The note's window is made, hidden, with its level and desktops applied; false without a
    // record. An open window is kept as it is.
    virtual bool makeHiddenNoteWindow(const QUuid &noteID) = 0;

    // Reopening a closed stack.
    // The note's window, built for its record and registered when it has none, not shown;
    // null without a record.
    virtual QWidget *ensureNoteWindow(const QUuid &noteID) = 0;
    // A park of the hidden note's window still waiting is called off.
    virtual void cancelHiddenWindowPark(const QUuid &noteID) = 0;
    // Display recovery takes the frame as where the note's window stands, and its display as
    // the note's home.
    virtual void recordOpenedNoteGeometry(const QUuid &noteID, const Rect &frame) = 0;
    // The note's conflict-copy notice counts as seen.
    virtual void dismissConflictCopyNotice(const QUuid &noteID) = 0;
    // The pass that unloads editors past the live-editor budget runs that long after the last
    // request.
    virtual void scheduleLiveEditorBudgetEnforcement(double seconds) = 0;
};
