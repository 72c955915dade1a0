/*
 * Assembles the main stack menu from the stack's current state and supplies the helpers that add
 * command rows and Spring rows. buildStackMenu makes the menu, evens its row widths and presents
 * it. addStackMenuCommand gives a row its id and connects it to a controller method, which
 * resolves that id again when the row is chosen. Titles and check marks are therefore a snapshot,
 * while the commands act on the state they find.
 */
#include "stacks/StackController.h"

#include "model/note/NoteFolder.h"
#include "model/note/NoteLimit.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackLimits.h"
#include "model/stacks/StackMemberLists.h"
#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/NoteStack.h"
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
    // Peeked members are taken out before counting. With four members, two of them peeked and one
    // of the others without a window, the count is 1 and no compress row appears.
    const QList<QUuid> pile = uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs);
    return std::ranges::count_if(pile,
                                 [&](const QUuid &id) { return windows.hasNoteWindow(id); }) >= 2;
}

bool stackFolderExists(const std::optional<QUuid> &folderID, const NoteStore &store)
{
    // An id alone is not enough: the folder must still be in the store.
    return folderID && store.folderByID(*folderID);
}

} // namespace

void StackController::buildStackMenu(NoteStack &stack, QWidget *anchorView,
                                     const std::optional<QUuid> &noteID)
{
    // The pointer owns the menu until presentStackMenu returns, so the rows outlast the popup.
    const std::unique_ptr<QMenu> menu = makeStackMenu(stack);
    equalizeMenuRowWidths(menu.get());
    presentStackMenu(*menu, stack, anchorView, noteID);
}

void StackController::appendStackSpringMenuItems(QMenu &menu, NoteStack &stack)
{
    // As in the Spring's other menus; the menus popping them up do not act on the choice.
    const qsizetype before = menu.actions().size();
    // The row count taken beforehand separates old rows from new. With 2 rows before and 5 after,
    // mid(2) yields the 3 just added, and earlier rows are not connected a second time.
    springMenus().appendSpringMenuItems(menu, SpringMemberRef::stack(stack));
    for (QAction *item : menu.actions().mid(before)) {
        // Rows without a bubble item kind get no connection here.
        if (SpringMenus::bubbleMenuItemKind(*item))
            connect(item, &QAction::triggered, this,
                    [this, item] { springMenus().actOnBubbleMenuItem(*item); });
    }
}

std::unique_ptr<QMenu> StackController::makeStackMenu(NoteStack &stack)
{
    auto menu = std::make_unique<SymbolRowMenu>();
    menu->setObjectName(QStringLiteral("stackMenu"));
    const QString data = StackMenuItemData::forID(stack.id);
    const auto add = [&](const QString &title, QStringView symbol, StackMenuCommand command) {
        return addStackMenuCommand(*menu, title, symbol, data, command);
    };

    // At a limit the row is disabled rather than left out. A collapsed stack has no such row,
    // matching addNewNoteToStack, which refuses one.
    if (!stack.isCollapsed) {
        add(tr("New Note"), u"plus", &StackController::actionNewNoteInStack)
            ->setEnabled(canAddNoteToStack(stack));
    }
    appendSeparatorIfNeeded(*menu);
    // At most one of these rows appears, and collapsed wins: a stack both collapsed and compressed
    // offers Expand. A stack with too few tucked windows gets none.
    if (stack.isCollapsed) {
        add(tr("Expand Stack"), u"chevron.up", &StackController::actionExpandStack);
    } else if (stack.isCompressed) {
        add(tr("Uncompress Stack"), u"rectangle.compress.vertical",
            &StackController::actionToggleCompress);
    } else if (stackMenuOffersCompress(stack, windows)) {
        add(tr("Compress Stack"), u"rectangle.expand.vertical",
            &StackController::actionToggleCompress);
    }
    arrangeStackMenuItem(*menu, stack);
    colorNotesMenuItem(*menu, stack);
    appendSeparatorIfNeeded(*menu);

    add(tr("Rename Stack…"), u"pencil", &StackController::actionRenameStack);
    // A saved copy is recognised by the id of the stack it came from. This changes the title, and
    // both titles run the same command.
    const bool hasSavedCopy = std::ranges::any_of(savedStacks.bookmarks(),
                                                  [&](const StackPersistenceFile::Entry &bookmark) {
                                                      return bookmark.bookmarkSourceID == stack.id;
                                                  });
    add(hasSavedCopy ? tr("Update Saved Stack") : tr("Save Stack"), u"bookmark",
        &StackController::actionSaveStackBookmark);
    if (!stackMatchesExistingFolder(stack))
        add(tr("Save as Folder…"), u"folder.badge.plus", &StackController::actionMakeFolder);

    // A collapsed stack gets the Spring rows in place of the three window toggles.
    if (stack.isCollapsed) {
        appendStackSpringMenuItems(*menu, stack);
    } else {
        appendSeparatorIfNeeded(*menu);
        // Title first, state and symbol after, each row as wide as the others.
        const auto addToggle = [&](const QString &title, const QString &symbol, bool on,
                                   StackMenuCommand command) {
            // No leading symbol is passed, since the toggle's symbol is installed at the trailing
            // edge below.
            QAction *item = add(title, {}, command);
            item->setCheckable(true);
            item->setChecked(on);
            TrailingSymbolMenuItemView::installTrailing(symbol, item, true);
        };
        addToggle(tr("Glue to Desktop"), QStringLiteral("pin"), stack.membersGluedToDesktop,
                  &StackController::actionToggleStackGlue);
        addToggle(tr("Float on Top"), QStringLiteral("square.on.square"), stack.membersFloatOnTop,
                  &StackController::actionToggleStackFloat);
        addToggle(tr("Show on All Desktops"), QStringLiteral("square.grid.2x2"),
                  stack.membersShowOnAllSpaces, &StackController::actionToggleStackAllSpaces);
    }
    appendSeparatorIfNeeded(*menu);

    // This title depends on the folder still existing, unlike the one in showStackCloseMenu. A
    // stack whose folder was deleted reads Unstack Notes here.
    add(stackFolderExists(stack.folderID, windows.store()) ? tr("Remove Stack from Desktop")
                                                           : tr("Unstack Notes"),
        u"rectangle.stack.badge.minus", &StackController::actionUnstackAll);
    add(tr("Close Stack"), u"xmark", &StackController::actionCloseStack);
    return menu;
}

bool StackController::canAddNoteToStack(const NoteStack &stack) const
{
    // These are the two limits addNewNoteToStack tests, stated the other way round, so a change to
    // one should be made in both. The command checks again, as the counts can change while the
    // menu is open.
    return windows.store().notes().size() < noteLimit &&
           stackCapacityCount(stack) < stackMemberLimit;
}

QAction *StackController::addStackMenuCommand(QMenu &menu, const QString &title,
                                              QStringView symbolName, const QString &data,
                                              StackMenuCommand command)
{
    QAction *item = menu.addAction(title);
    // The id must be on the item before it can be chosen, because the handler receives nothing
    // else to tell it which stack or note is meant.
    item->setData(data);
    if (!symbolName.isEmpty())
        item->setIcon(MenuSymbols::icon(symbolName, stackMenuSymbolPoints));
    // A null command leaves the row unconnected. Otherwise the item is passed to the member
    // function, with the controller as context so the connection ends with it.
    if (command)
        connect(item, &QAction::triggered, this,
                [this, item, command] { (this->*command)(*item); });
    return item;
}
