#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QObject>
#include <QtCore/QStringView>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class NoteStack;
class QAction;
class QMenu;
class QPainter;
class QRectF;
class QString;
class QUndoStack;
class QWidget;
class StackMenusPeers;
class StackRoom;
enum class StickyColor : quint8;

// The stack menus: a stack's full menu from its bar, rail, strips or a member's title, the short
// menus of a peeked-out member, the close control and a collapsed stack's bubble, how they pop
// up and put the pile back after, and the commands they run: new note, rename, sort, recolour,
// the window settings. Reaches the stacks through StackRegistry and the features beside it
// through StackMenusPeers. Main thread only.
class StackMenus final : public QObject
{
    Q_OBJECT

public:
    StackMenus(const StackRoom &room, StackMenusPeers &peers);
    ~StackMenus() override;
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // The stack menu (StackMenus.cpp, +Arrange.cpp, +Colors.cpp): the full menu of a stack, from
    // its bar, rail, strips or a member's title, made afresh from the stack's state for every
    // request and popped up; and the limits of its "New Note". Every item names the stack
    // (StackMenuItemData) and its `triggered` runs its command, which looks the stack up again.
    void buildStackMenu(NoteStack &stack, QWidget *anchorView, const std::optional<QUuid> &noteID);
    std::unique_ptr<QMenu> makeStackMenu(NoteStack &stack);
    // Room for one more note: in the store (below the note limit) and in the stack (fewer than
    // `stackMemberLimit` distinct notes, its saved entry's counted).
    bool canAddNoteToStack(const NoteStack &stack) const;
    // "Arrange Stack" and "Color Notes" with their submenus, appended to the menu.
    QAction *arrangeStackMenuItem(QMenu &menu, const NoteStack &stack);
    QAction *colorNotesMenuItem(QMenu &menu, const NoteStack &stack);
    // The Spring's items for the stack, each acting on what it names once chosen.
    void appendStackSpringMenuItems(QMenu &menu, NoteStack &stack);
    // An item of the stack menus: its title, the named symbol as its image (none for an empty
    // name or one not drawn), `data` as what it names, and `command` run when it is triggered.
    using StackMenuCommand = void (StackMenus::*)(const QAction &item);
    QAction *addStackMenuCommand(QMenu &menu, const QString &title, QStringView symbolName,
                                 const QString &data, StackMenuCommand command);
    // A colour row's swatch: an oval 1 pt inside the rectangle filled with the hex colour (a
    // middle gray when it is not six hex digits once every "#" is dropped), outlined in black
    // at 0.15. True.
    static bool drawColorSwatch(QPainter &painter, const QString &hex, const QRectF &rect);

    // Popping the stack menus up and putting the pile back after (+Presentation.cpp,
    // +ShortMenus.cpp). A pop-up returns once the menu closed: polls and flights ran
    // meanwhile, so callers look their stack up again. Beside a rail when the anchor is in one,
    // hanging from the anchor's top edge when it is elsewhere, at the pointer without one.
    void popUpStackMenu(QMenu &menu, QWidget *anchorView, const std::optional<QUuid> &noteID);
    // The view a menu for the note at the desktop point belongs to: the note's own window
    // unless it is buried in its pile, else the stack chrome under the point; none otherwise.
    QWidget *menuAnchorView(const std::optional<QUuid> &noteID, Point point) const;
    // A stack menu shown in the order every one keeps: the rail's tracking around the pop-up,
    // the pile put back after it; the stack may go while the menu is open.
    void presentStackMenu(QMenu &menu, NoteStack &stack, QWidget *anchorView,
                          const std::optional<QUuid> &noteID);
    // After a menu closed a live, expanded stack orders its windows afresh and, unless it is
    // dragged or settling a drag, its strips follow. Nothing for none.
    void restoreStackAfterMenu(NoteStack *stack);
    // The short menus: a peeked-out member's ("Remove from Stack", "Close Note"), the close
    // control's of the bar and the rail, and a collapsed stack's bubble's (given to the bubble
    // to pop up; its Spring rows act when chosen).
    void showPeekedMemberMenu(const QUuid &noteID);
    void showStackCloseMenu(NoteStack &stack, QWidget &anchorView);
    std::unique_ptr<QMenu> stackBubbleMenu(NoteStack &stack);
    // A right click on the title of a member in its pile shows the stack's menu; the title
    // menu of a member peeked out settles its stack when it closed.
    bool showStackMenuForMember(const QUuid &noteID);
    void settleStackAfterMenu(const QUuid &noteID);

    // The stack menu's commands (+Actions.cpp). Each reads what
    // its item names (StackMenuItemData) and does nothing when that is gone.
    NoteStack *stackForMenuItem(const QAction &item) const;
    void actionNewNoteInStack(const QAction &item);
    void actionExpandStack(const QAction &item);
    void actionToggleStackBubble(const QAction &item);
    void actionRenameStack(const QAction &item);
    void actionSaveStackBookmark(const QAction &item);
    void actionMakeFolder(const QAction &item);
    void actionToggleCompress(const QAction &item);
    void actionToggleStackGlue(const QAction &item);
    void actionToggleStackFloat(const QAction &item);
    void actionToggleStackAllSpaces(const QAction &item);
    void actionUnstackAll(const QAction &item);
    void actionCloseStack(const QAction &item);
    void actionClosePeekedNote(const QAction &item);
    void actionRemovePeekedFromStack(const QAction &item);
    // A new note at the front member's frame becomes the stack's front member; the note limit
    // and the stack's capacity each stop it with their own prompt or notice, a blocked order or
    // geometry change silently.
    void addNewNoteToStack(NoteStack &stack);
    // The rename prompt at the pointer (widgets/popovers/StackRenamePrompt), and the name it
    // was given: one that is blank once trimmed changes nothing, a refused one is told in an
    // alert and the old name stays; a stack gone meanwhile is left alone
    // (+Rename.cpp).
    void promptRenameStack(NoteStack &stack);
    void commitRenameStack(const QUuid &stackID, const QString &typedName, QUndoStack *undoStack);

    // Recolouring a stack's notes (+Recolor.cpp).
    void actionRecolor(const QAction &item);
    void actionSpectrum(const QAction &item);
    void actionSpectrumColor(const QAction &item);
    void actionColorAll(const QAction &item);
    // "Same Color": every member top down takes the paper colour, its custom colour cleared.
    void colorAllMembers(NoteStack &stack, StickyColor color);

    // Sorting a stack (+Sort.cpp).
    void actionSortByTitle(const QAction &item);
    void actionSortByTitleDescending(const QAction &item);
    void actionSortByRecent(const QAction &item);
    // Whether member `a` comes before member `b`; false once the menus that made it have
    // gone. A sort put off (by a peeked member's popover, by a busy pile) keeps its comparator.
    using MemberComparator = std::function<bool(const QUuid &a, const QUuid &b)>;
    // Display titles in the user's collation: A to Z with `expected` -1, Z to A with +1. A note
    // the store no longer holds has the empty title.
    MemberComparator titleOrderComparator(int expected);
    // The most recently viewed first; a note never viewed last.
    MemberComparator lastViewedOrderComparator();
    // Ends a custom sort, brings the peeked members back and lays the pile out in the new
    // order. Waits for a peeked member's popover to close and for the pile to be free to move.
    void sortStackMembers(NoteStack &stack, const MemberComparator &comparator);
    // The pile laid out again in its new order, anchored where its lowest member rests.
    void relayoutPileAfterReorder(NoteStack &stack);

    // What the menus ask of the features beside them; their files' helpers ask it too.
    StackMenusPeers &peers;
};
