/*
 * Builds a stack's context menu and its extra accessibility actions from the pane state and the
 * stack's record. Both draw on the same helpers: one wraps each operation so that it runs only
 * while the state exists, another picks the save label. Saved stacks get a shorter set in both.
 * Labels and enabled flags are worked out while building, so they describe the state at that
 * moment.
 */
#include "library/stacks/LibraryStackMenu.h"

#include "library/stacks/LibraryStacksPaneState.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "model/values/TranslationContext.h"
#include "windows/services/LibraryStackOperations.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

namespace {

using StackMenuEntry = StackPersistenceFile::Entry;

constexpr TranslationContext stackMenuText("LibraryStackMenu");

// The state goes with the pane; an action that outlives it does nothing.
template<typename Action>
std::function<void()> stackMenuAction(LibraryStacksPaneState &state, Action action)
{
    // Takes the action by value and passes the state in when it runs, so actions should capture
    // IDs or records by copy and never the state itself.
    return [state = QPointer<LibraryStacksPaneState>(&state), action = std::move(action)] {
        if (state)
            action(*state);
    };
}

QAction *stackMenuItem(QMenu &menu, const QString &text, std::function<void()> perform)
{
    QAction *item = menu.addAction(text);
    // The menu is the connection's context as well as the item's owner, so the callback goes when
    // the menu does.
    QObject::connect(item, &QAction::triggered, &menu, std::move(perform));
    return item;
}

QString stackMenuSaveLabel(const LibraryStacksPaneState &state, const StackMenuEntry &entry)
{
    return state.hasSavedCopy(entry) ? stackMenuText("Update Saved Stack")
                                     : stackMenuText("Save Stack");
}

void stackMenuAddCombine(QMenu &menu, LibraryStacksPaneState &state, const StackMenuEntry &entry)
{
    LibraryStackOperations *operations = state.operations();
    // Combining needs a second stack as the target: with no operations, or a catalogue of one
    // entry, the submenu is left out altogether.
    if (!operations || operations->stackCatalog().entries().size() < 2)
        return;
    QMenu *combine = menu.addMenu(stackMenuText("Combine Into Stack"));
    for (const StackCombineChoice &choice : state.combineChoices(entry)) {
        // The source and target IDs are copied into the callback, because the choice exists only
        // during this loop while the item is triggered later.
        QAction *item = stackMenuItem(
            *combine, choice.label,
            stackMenuAction(state, [source = entry.id, target = choice.targetID](auto &pane) {
                pane.combineStacks({source}, target);
            }));
        // A choice that cannot be used now stays listed but greyed out.
        item->setEnabled(choice.enabled);
    }
}

} // namespace

namespace LibraryStackMenu {

// The record is a reference that may not outlive this call, so each item's callback copies the
// record or its ID.
void fill(QMenu &menu, LibraryStacksPaneState &state, const StackPersistenceFile::Entry &entry)
{
    const bool saved = state.isSavedStack(entry.id);
    stackMenuItem(
        menu, stackMenuText("Open Stack"),
        stackMenuAction(state, [id = entry.id](auto &pane) { pane.openStack(id); }))
        ->setEnabled(!entry.orderedNoteIDs.isEmpty());
    menu.addSeparator();
    stackMenuItem(menu, stackMenuText("Rename Stack"),
                  stackMenuAction(state, [entry](auto &pane) { pane.beginRename(entry); }));
    // Saving, adding notes and, further down, combining, closing and unstacking are offered only
    // for stacks that are not saved copies.
    if (!saved) {
        stackMenuItem(menu, stackMenuSaveLabel(state, entry),
                      stackMenuAction(state, [entry](auto &pane) { pane.saveStack(entry); }));
        stackMenuItem(menu, stackMenuText("Add Notes…"),
                      stackMenuAction(state, [entry](auto &pane) { pane.addNotesToStack(entry); }));
    }
    stackMenuItem(menu, stackMenuText("Save as Folder…"),
                  stackMenuAction(state, [entry](auto &pane) { pane.saveStackAsFolder(entry); }));
    if (saved) {
        menu.addSeparator();
        stackMenuItem(
            menu, stackMenuText("Remove Saved Stack"),
            stackMenuAction(state, [entry](auto &pane) { pane.removeSavedStack(entry); }));
        // Ends the saved stack's menu, so the items below can assume a library stack.
        return;
    }
    stackMenuAddCombine(menu, state, entry);
    menu.addSeparator();
    stackMenuItem(menu, stackMenuText("Close Stack"),
                  stackMenuAction(state, [entry](auto &pane) { pane.closeStack(entry); }))
        ->setEnabled(state.canCloseStack(entry));
    stackMenuItem(menu, stackMenuText("Unstack Notes"),
                  stackMenuAction(state, [entry](auto &pane) { pane.unstackStack(entry); }))
        ->setEnabled(!state.isStackBusy(entry.id));
}

// Leaves out opening and renaming, which the card's own action list already has. A saved stack
// gets removal alone; any other gets save or update, add notes and unstack, in that order.
LibraryRowActions accessibilityActions(LibraryStacksPaneState &state,
                                       const StackPersistenceFile::Entry &entry)
{
    if (state.isSavedStack(entry.id)) {
        return {{QUuid(), stackMenuText("Remove Saved Stack"),
                 stackMenuAction(state, [entry](auto &pane) { pane.removeSavedStack(entry); })}};
    }
    return {
        {QUuid(), stackMenuSaveLabel(state, entry),
         stackMenuAction(state, [entry](auto &pane) { pane.saveStack(entry); })},
        {QUuid(), stackMenuText("Add Notes…"),
         stackMenuAction(state, [entry](auto &pane) { pane.addNotesToStack(entry); })},
        {QUuid(), stackMenuText("Unstack Notes"),
         stackMenuAction(state, [entry](auto &pane) { pane.unstackStack(entry); })},
    };
}

} // namespace LibraryStackMenu
