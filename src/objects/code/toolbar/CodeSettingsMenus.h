#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class CodeTextBridgeCoordinator;
class CodeToolbarState;
class QMenu;
class QStringView;
struct TextRange;

namespace CodeEditorTextTransform {
struct Edit;
}

// The code row's tab-size and more-actions menus: the tab width, "Reset to Plain Code" and the
// three white-space clean-ups of the whole block.
namespace CodeSettingsMenus {

const QList<int> &tabSizes();
QString tabSizeTitle(int size);
void fillTabSizeMenu(QMenu &menu, CodeToolbarState &state);

using WhitespaceTransform = CodeEditorTextTransform::Edit (*)(QStringView text, int tabSize,
                                                            TextRange selection);
WhitespaceTransform convertTabsToSpaces();
WhitespaceTransform convertSpacesToTabs();
WhitespaceTransform trimTrailingWhitespace();
// Runs a clean-up on the live editor as one undo step, or on the working text when no editor
// text view is there.
void applyWhitespaceTransform(WhitespaceTransform transform, CodeToolbarState &state,
                              CodeTextBridgeCoordinator &coordinator);
void fillMoreActionsMenu(QMenu &menu, CodeToolbarState &state,
                         CodeTextBridgeCoordinator &coordinator);

} // namespace CodeSettingsMenus
