#pragma once

#include <QtCore/QStringList>

class CodeToolbarState;
class QMenu;

// The expanded editor's theme menu (a preset for the block, the default for new blocks of its
// kind, or every block of its kind in the note) and its syntax-language menu.
namespace CodeEditorMenus {

void fillThemeMenu(QMenu &menu, CodeToolbarState &state);

// The coloured languages listed first, and the other known ones after them.
const QStringList &highlightedLanguages();
const QStringList &otherLanguages();
// A language row is marked for the chosen language in any letter case.
bool isChosenLanguage(const CodeToolbarState &state, const QString &name);
void fillLanguageMenu(QMenu &menu, CodeToolbarState &state);

} // namespace CodeEditorMenus
