#pragma once

#include "model/stacks/saved/StackPersistenceFile.h"
#include "widgets/accessibility/LibraryRowAction.h"

class LibraryStacksPaneState;
class QMenu;

// The stack card's context menu and the named actions it adds for assistive technology, each
// acting on the card's one stack through the pane's state. A saved stack offers opening,
// renaming, filing into a folder and removal; a library stack also saving, adding notes,
// combining into another stack, closing and unstacking.
namespace LibraryStackMenu {

// Fills `menu` with the items for the stack as it is now.
void fill(QMenu &menu, LibraryStacksPaneState &state, const StackPersistenceFile::Entry &entry);
// Never disabled: a busy stack makes the controller refuse instead.
LibraryRowActions accessibilityActions(LibraryStacksPaneState &state,
                                       const StackPersistenceFile::Entry &entry);

} // namespace LibraryStackMenu
