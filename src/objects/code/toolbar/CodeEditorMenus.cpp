/*
 * Fills the editor's theme and language menus from the toolbar state. Check marks and enabled rows
 * show the state as it was when the menu was filled, so a menu has to be filled anew to show later
 * changes. Choosing a row only calls the state, through a guarded pointer that makes the action do
 * nothing once the state is gone.
 */
#include "objects/code/toolbar/CodeEditorMenus.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "objects/code/CodeBlockMenus.h"
#include "objects/code/toolbar/CodeToolbarState.h"
#include "objects/code/toolbar/CodeToolbarGlyphs.h"
#include "objects/code/toolbar/CodeToolbarMenuButton.h"

#include <QtCore/QPointer>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QMenu>

namespace {

QString editorMenuText(const char *text)
{
    return QCoreApplication::translate("CodeEditorMenus", text);
}

// Serves both as the row's label and as the value stored in the state, so it is not translated.
// otherLanguages compares against it too.
inline constexpr auto plainCodeName = "Plain Code";

} // namespace

namespace CodeEditorMenus {

void fillThemeMenu(QMenu &menu, CodeToolbarState &state)
{
    const bool text = state.isTextBlock();
    // Icons are made in the menu's own text colour, taken once at filling time.
    const QColor glyph = menu.palette().color(QPalette::Text);
    QPointer<CodeToolbarState> target(&state);
    CodeToolbarMenus::addSectionTitle(menu, text ? editorMenuText("Text Theme") : editorMenuText("Code Theme"));
    CodeBlockMenus::addThemePresets(menu, state.selectedCodeTheme(),
                                    [target](CodeThemePreset preset) {
                                        if (target)
                                            target->setSelectedCodeTheme(preset);
                                    });
    menu.addSeparator();
    QMenu *useFor = menu.addMenu(CodeToolbarGlyphs::icon(CodeToolbarSymbol::ArrowRightCircle, glyph),
                                 editorMenuText("Use Selected Theme For"));
    // When the block's theme already is the default, the row shows a checkmark and is disabled, as
    // choosing it would change nothing. Otherwise it shows a star and can be chosen.
    const bool isDefault = state.defaultTheme() == state.selectedCodeTheme();
    QAction *asDefault = useFor->addAction(
        CodeToolbarGlyphs::icon(isDefault ? CodeToolbarSymbol::Checkmark : CodeToolbarSymbol::Star, glyph),
        text ? editorMenuText("New Text Blocks by Default") : editorMenuText("New Code Blocks by Default"),
        useFor, [target] {
            if (target)
                target->useSelectedThemeByDefault();
        });
    asDefault->setEnabled(!isDefault);
    QAction *toAll = useFor->addAction(
        CodeToolbarGlyphs::icon(CodeToolbarSymbol::Stack, glyph),
        text ? editorMenuText("All Text Blocks in This Note") : editorMenuText("All Code Blocks in This Note"),
        useFor, [target] {
            if (target)
                target->applySelectedThemeToAll();
        });
    // The row can be used only while the state has a handler for it; bool() is there because the
    // handler does not convert by itself.
    toAll->setEnabled(bool(state.onApplyThemeToAll));
}

const QStringList &highlightedLanguages()
{
    static const QStringList names{"Swift", "JavaScript", "TypeScript", "Python",
                                   "JSON",  "Shell",      "SQL"};
    return names;
}

const QStringList &otherLanguages()
{
    // Worked out at the first call and kept for the life of the program, so later changes to the
    // known languages would not show up.
    static const QStringList names = [] {
        QStringList others;
        for (const QString &name : CodeBlockLanguages::menuLanguages()) {
            // Leaves out names that have a row elsewhere: the highlighted ones above, and plain
            // code at the menu's end. Letter case is ignored, so "javascript" would not appear a
            // second time beside "JavaScript".
            const bool highlighted =
                highlightedLanguages().contains(name, Qt::CaseInsensitive) ||
                name.compare(QLatin1String(plainCodeName), Qt::CaseInsensitive) == 0;
            if (!highlighted)
                others.append(name);
        }
        return others;
    }();
    return names;
}

bool isChosenLanguage(const CodeToolbarState &state, const QString &name)
{
    // No chosen language means automatic detection, so no named row is marked then.
    return state.chosenLanguage() &&
           state.chosenLanguage()->compare(name, Qt::CaseInsensitive) == 0;
}

void fillLanguageMenu(QMenu &menu, CodeToolbarState &state)
{
    QPointer<CodeToolbarState> target(&state);
    // Makes the handler for one row. The language is captured by value, since the menu's actions
    // run long after the loops below have ended; an empty optional stands for Auto Detect.
    const auto choose = [target](std::optional<QString> language) {
        return [target, language] {
            if (target)
                target->setChosenLanguage(language);
        };
    };
    CodeToolbarMenus::addCheckRow(menu, editorMenuText("Auto Detect"), !state.chosenLanguage(),
                              choose(std::nullopt));
    menu.addSeparator();
    CodeToolbarMenus::addSectionTitle(menu, editorMenuText("Syntax Highlighting"));
    for (const QString &name : highlightedLanguages())
        CodeToolbarMenus::addCheckRow(menu, name, isChosenLanguage(state, name), choose(name));
    // The title is added only if rows follow it.
    if (!otherLanguages().isEmpty()) {
        CodeToolbarMenus::addSectionTitle(menu, editorMenuText("Other Languages (Plain)"));
        for (const QString &name : otherLanguages())
            CodeToolbarMenus::addCheckRow(menu, name, isChosenLanguage(state, name), choose(name));
    }
    menu.addSeparator();
    const QString plain = QString::fromLatin1(plainCodeName);
    // An empty optional is unequal to every string, so this row stays unmarked under Auto Detect.
    CodeToolbarMenus::addCheckRow(menu, plain, state.chosenLanguage() == plain, choose(plain));
}

} // namespace CodeEditorMenus
