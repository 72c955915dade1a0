/*
 * Builds a stack's full menu from the stack's state at the moment it is asked for and pops it up.
 * makeStackMenu() adds rows top to bottom through addStackMenuCommand(), which puts the stack's id
 * in the item and ties the item's `triggered` to a member function. The items hold an id and not
 * the stack, so a command has to look the stack up when it is chosen. Collapsed stacks get the
 * Spring's rows where expanded ones get the three window toggles.
 */
#include "stacks/actions/StackMenus.h"

#include "model/note/NoteFolder.h"
#include "model/note/NoteLimit.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackLimits.h"
#include "model/stacks/StackMemberLists.h"
#include "model/stacks/actions/StackMenuItemData.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/StackMenusPeers.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/spring/menus/SpringMenus.h"
#include "store/NoteStore.h"
#include "widgets/MenuSeparators.h"
#include "widgets/menus/MenuSymbols.h"
#include "widgets/menus/SymbolRowMenu.h"
#include "widgets/menus/TrailingSymbolMenuItemView.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <algorithm>

namespace {

// The menus' symbols as the system draws them at the regular weight.
constexpr double stackMenuSymbolPoints = 13;

// Compressing takes two tucked members with windows.
bool stackMenuOffersCompress(const NoteStack &stack, const StackWindowServices &windows)
{
    // Peeked-out members are taken out first, then those without a window are not counted. Four
    // ordered notes with one peeked out and two of the rest windowless count 1, so compressing is
    // not offered.
    const QList<QUuid> pile = uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs);
    return std::ranges::count_if(pile,
                                 [&](const QUuid &id) { return windows.hasNoteWindow(id); }) >= 2;
}

// False both for a stack with no folder and for one whose folder id the store no longer finds; the
// id is tested first, so an empty optional is never dereferenced.
bool stackFolderExists(const std::optional<QUuid> &folderID, const NoteStore &store)
{
    return folderID && store.folderByID(*folderID);
}

} // namespace

StackMenus::StackMenus(const StackRoom &room, StackMenusPeers &peers) : room(room), peers(peers) {}

StackMenus::~StackMenus() = default;

void StackMenus::buildStackMenu(NoteStack &stack, QWidget *anchorView,
                                const std::optional<QUuid> &noteID)
{
    // Owned here so that the menu outlives the pop-up, which returns only once it has closed. The
    // stack may have gone by then, so nothing may touch `stack` after presentStackMenu().
    const std::unique_ptr<QMenu> menu = makeStackMenu(stack);
    equalizeMenuRowWidths(menu.get());
    presentStackMenu(*menu, stack, anchorView, noteID);
}

void StackMenus::appendStackSpringMenuItems(QMenu &menu, NoteStack &stack)
{
    // As in the Spring's other menus; the menus popping them up do not act on the choice.
    const qsizetype before = menu.actions().size();
    // The count taken before marks where the Spring's rows begin: with 9 actions before and 12
    // after, mid(9) yields just the 3 new ones, and rows already connected are not connected
    // twice.
    room.registry.springMenus().appendSpringMenuItems(menu, SpringMemberRef::stack(stack));
    for (QAction *item : menu.actions().mid(before)) {
        // Rows without a bubble kind get no connection here. Capturing the bare `item` holds
        // because it is also the sender: once destroyed it can no longer trigger.
        if (SpringMenus::bubbleMenuItemKind(*item))
            connect(item, &QAction::triggered, this,
                    [this, item] { room.registry.springMenus().actOnBubbleMenuItem(*item); });
    }
}

std::unique_ptr<QMenu> StackMenus::makeStackMenu(NoteStack &stack)
{
    auto menu = std::make_unique<SymbolRowMenu>();
    menu->setObjectName(QStringLiteral("stackMenu"));
    const QString data = StackMenuItemData::forID(stack.id);
    const auto add = [&](const QString &title, QStringView symbol, StackMenuCommand command) {
        return addStackMenuCommand(*menu, title, symbol, data, command);
    };

    // Left out for a collapsed stack, but only greyed for an expanded one that has no room.
    if (!stack.isCollapsed) {
        add(tr("New Note"), u"plus", &StackMenus::actionNewNoteInStack)
            ->setEnabled(canAddNoteToStack(stack));
    }
    appendSeparatorIfNeeded(*menu);
    // The order of the tests matters: a stack both collapsed and compressed offers only "Expand
    // Stack". An expanded stack with fewer than two tucked windows gets none of these rows.
    if (stack.isCollapsed) {
        add(tr("Expand Stack"), u"chevron.up", &StackMenus::actionExpandStack);
    } else if (stack.isCompressed) {
        add(tr("Uncompress Stack"), u"rectangle.compress.vertical",
            &StackMenus::actionToggleCompress);
    } else if (stackMenuOffersCompress(stack, room.windows)) {
        add(tr("Compress Stack"), u"rectangle.expand.vertical", &StackMenus::actionToggleCompress);
    }
    arrangeStackMenuItem(*menu, stack);
    colorNotesMenuItem(*menu, stack);
    appendSeparatorIfNeeded(*menu);

    add(tr("Rename Stack…"), u"pencil", &StackMenus::actionRenameStack);
    // A saved copy is recognised by the id of the stack it came from, not by name. It changes the
    // label only; the same command runs either way.
    const bool hasSavedCopy = std::ranges::any_of(room.savedStacks.bookmarks(),
                                                  [&](const StackPersistenceFile::Entry &bookmark) {
                                                      return bookmark.bookmarkSourceID == stack.id;
                                                  });
    add(hasSavedCopy ? tr("Update Saved Stack") : tr("Save Stack"), u"bookmark",
        &StackMenus::actionSaveStackBookmark);
    if (!room.registry.stackChrome().stackMatchesExistingFolder(stack))
        add(tr("Save as Folder…"), u"folder.badge.plus", &StackMenus::actionMakeFolder);

    if (stack.isCollapsed) {
        appendStackSpringMenuItems(*menu, stack);
    } else {
        appendSeparatorIfNeeded(*menu);
        // Title first, state and symbol after, each row as wide as the others.
        const auto addToggle = [&](const QString &title, const QString &symbol, bool on,
                                   StackMenuCommand command) {
            // The empty symbol keeps addStackMenuCommand() from setting a leading icon, as the
            // symbol is installed trailing below. Setting the check mark does not run the command,
            // since setChecked() does not emit `triggered`.
            QAction *item = add(title, {}, command);
            item->setCheckable(true);
            item->setChecked(on);
            TrailingSymbolMenuItemView::installTrailing(symbol, item, true);
        };
        addToggle(tr("Glue to Desktop"), QStringLiteral("pin"), stack.membersGluedToDesktop,
                  &StackMenus::actionToggleStackGlue);
        addToggle(tr("Float on Top"), QStringLiteral("square.on.square"), stack.membersFloatOnTop,
                  &StackMenus::actionToggleStackFloat);
        addToggle(tr("Show on All Desktops"), QStringLiteral("square.grid.2x2"),
                  stack.membersShowOnAllSpaces, &StackMenus::actionToggleStackAllSpaces);
    }
    appendSeparatorIfNeeded(*menu);

    // Both titles run the same command; a folder id left over from a deleted folder gives "Unstack
    // Notes".
    add(stackFolderExists(stack.folderID, room.windows.store()) ? tr("Remove Stack from Desktop")
                                                                : tr("Unstack Notes"),
        u"rectangle.stack.badge.minus", &StackMenus::actionUnstackAll);
    add(tr("Close Stack"), u"xmark", &StackMenus::actionCloseStack);
    return menu;
}

bool StackMenus::canAddNoteToStack(const NoteStack &stack) const
{
    // Both limits are strict: a stack counting one below stackMemberLimit still takes a note, one
    // at the limit does not.
    return room.windows.store().notes().size() < noteLimit &&
           room.registry.stackDrops().stackCapacityCount(stack) < stackMemberLimit;
}

QAction *StackMenus::addStackMenuCommand(QMenu &menu, const QString &title, QStringView symbolName,
                                         const QString &data, StackMenuCommand command)
{
    QAction *item = menu.addAction(title);
    item->setData(data);
    if (!symbolName.isEmpty())
        item->setIcon(MenuSymbols::icon(symbolName, stackMenuSymbolPoints));
    // A null command leaves the item without an action. `this` as the receiver ends the connection
    // when the StackMenus goes before the menu.
    if (command)
        connect(item, &QAction::triggered, this,
                [this, item, command] { (this->*command)(*item); });
    return item;
}
