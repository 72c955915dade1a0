#pragma once

class LibraryStacksPaneState;
class QMenu;
class QUuid;
class QWidget;

// The context menu of a member row: "Open Note", then for a library stack "Move to Front",
// "Move to Back", a divider and "Remove from Stack".
namespace StackMemberMenu {

QMenu *build(LibraryStacksPaneState &state, const QUuid &noteID, QWidget *parent);

} // namespace StackMemberMenu
