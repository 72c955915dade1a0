#pragma once

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class MirvoTextView;
class NoteStore;
class QMenu;
class QRectF;
class QString;
class QWidget;
struct ReminderAnchorContext;

// What the views of a note, their objects and the cards' schedulers ask of the window
// manager, which answers it through NoteWindowManagerServices: the store, another note's open
// editor, reminders, the title's commits and menus, the keyword popover and graph, and the stack
// a note may be in. A QObject, so that whoever keeps it can tell when it is gone. Main thread
// only.
class NoteWindowServices : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual NoteStore &store() const = 0;
    // The text view of the note's open window, built again first when the window shows only a
    // picture of it; none while the note shows no editor.
    virtual MirvoTextView *noteTextView(const QUuid &noteID) = 0;
    // Asks for another folder for the note's folder shortcut.
    virtual void changeFolderShortcut(const QUuid &noteID, const QUuid &shortcutID) = 0;
    // A note keeps a floating selection only while no other note has one.
    virtual void deselectFloatingObjectsInOtherNotes(const MirvoTextView *selecting) = 0;

    // Removes one reminder as an undoable step in the note's open window.
    virtual void deleteReminder(const QUuid &noteID, const QUuid &reminderID) = 0;
    // Whether there is a reminders panel to open; without one no menu offers "Set Reminder…".
    virtual bool offersReminderPanel() const = 0;
    // Opens the note's reminders panel for one anchor: a text range or an object.
    virtual void showAnchoredReminderPanel(const QUuid &noteID,
                                           const ReminderAnchorContext &context) = 0;
    // Text pasted into the note carries this reminder anchor: true when its reminder is the
    // note's, or came over from the note whose text lost the anchor to a cut; false when the
    // anchor is still marked there (a copy) or no reminder has it.
    virtual bool adoptPastedTextReminder(const QUuid &noteID, const QUuid &anchorID) = 0;
    // Brings the note forward as for a due reminder, without taking the keyboard.
    virtual void surfaceNoteForReminder(const QUuid &noteID) = 0;

    // Keyword pills. The program's one keyword popover: whether one is wired at all, whether
    // it shows the pill or closed by itself a moment ago, closing it, and showing it for a pill
    // below `pillRect` (the pill's first line in `textView`'s coordinates). `removePill` takes
    // the pill out of the text.
    virtual bool offersKeywordPopover() const = 0;
    virtual bool isKeywordPopoverShowing(const QUuid &pillID) const = 0;
    virtual bool wasKeywordPopoverJustClosed(const QUuid &pillID) const = 0;
    virtual void closeKeywordPopover() = 0;
    virtual void showKeywordPopover(const QUuid &pillID, const QString &term, const QUuid &noteID,
                                    QWidget *textView, const QRectF &pillRect,
                                    std::function<void()> removePill) = 0;
    // The library's keyword graph, centred on the keyword of this id.
    virtual void showKeywordInGraph(const QString &keywordID) = 0;

    // The typed title reaches the store after a pause; these write it now or put it back.
    virtual bool hasPendingTitleCommit(const QUuid &noteID) const = 0;
    virtual void commitTitle(const QUuid &noteID) = 0;
    virtual void restoreTitle(const QUuid &noteID, const QString &title) = 0;

    // The menu of the close glyph's styles; the caller shows it.
    virtual QMenu *closeButtonStyleMenu(const QUuid &noteID, QWidget *parent) = 0;
    // The note windows shown on the desktop in view, and stacking them.
    virtual int activeSpaceVisibleWindowCount() const = 0;
    virtual bool canStackVisibleNotes() const = 0;
    virtual void stackVisibleNotes() = 0;

    // The stack that holds the note, as the title strip asks about it; a note in no stack is
    // no member, never peeked out and never held.
    virtual bool isStackMember(const QUuid &noteID) = 0;
    // Whether the note is piled in a stack's layout, where its balloon shows at full strength.
    virtual bool isInStackLayout(const QUuid &noteID) const = 0;
    virtual std::optional<bool> peekedOutState(const QUuid &noteID) = 0;
    virtual bool isTitleCloseButtonHeldByStack(const QUuid &noteID) = 0;
    virtual bool isTitleCloseHoverSuppressed(const QUuid &noteID) = 0;
    // The stack's menu for a member in its pile, at the pointer; false when its own title menu
    // shows instead.
    virtual bool showStackMenuForMember(const QUuid &noteID) = 0;
    virtual void settleStackAfterMenu(const QUuid &noteID) = 0;
    // A note window or a stack is being dragged: work that would only slow the drag waits.
    virtual bool isNoteOrStackDragging() const { return false; }
};
