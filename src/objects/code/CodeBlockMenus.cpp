/*
 * Builds the language and theme submenus for a block. The menus change nothing themselves: a
 * chosen item calls back to the caller, and a tick shows the state passed in when the menu was
 * built. Language and preset items also carry their token or raw preset value as action data, so
 * they can be told apart without their titles. The theme items follow a fixed table, which
 * addThemePresets walks in order and addThemeMenu extends with two commands.
 */
#include "objects/code/CodeBlockMenus.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/codeblocks/CodeThemePalette.h"
#include "model/values/StringEnum.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMenu>

namespace {

// Looks the text up under one translation context. Family, preset and language names do not pass
// through here.
QString menuText(const char *text)
{
    return QCoreApplication::translate("CodeBlockMenus", text);
}

// The theme menu's layout: single presets, and families shown as submenus of their variants.
struct ThemeEntry
{
    const char *family; // none for a single preset
    QList<CodeThemePreset> presets;
};

const QList<ThemeEntry> &themeEntries()
{
    using P = CodeThemePreset;
    // Built on the first call and kept, so the returned reference stays valid. The order here is
    // the menu order. An entry without a family may hold several presets, as the one from dracula
    // to rosePine does; they become separate items beside the submenus.
    static const QList<ThemeEntry> entries{
        {nullptr, {P::mirvoDefault}},
        {"Ayu", {P::ayuLight, P::ayuMirage, P::ayuDark}},
        {"Catppuccin",
         {P::catppuccinLatte, P::catppuccinFrappe, P::catppuccinMacchiato, P::catppuccinMocha}},
        {nullptr,
         {P::dracula, P::gruvboxDark, P::monokai, P::nightOwl, P::nord, P::oneDarkPro,
          P::rosePine}},
        {"Solarized", {P::solarizedLight, P::solarizedDark}},
        {nullptr, {P::tokyoNight}},
    };
    return entries;
}

} // namespace

namespace CodeBlockMenus {

QMenu *addLanguageMenu(QMenu &menu, const std::optional<QString> &language,
                       std::function<void(const QString &token)> choose)
{
    QMenu *languages = menu.addMenu(menuText("Language"));
    const auto add = [&](const QString &title, const QString &token, bool checked) {
        // The action runs after this function has returned, so it holds copies of the callback and
        // the token. Naming the submenu as context ends the connection when the menu is destroyed.
        QAction *item = languages->addAction(title, languages, [choose, token] { choose(token); });
        item->setData(token);
        item->setCheckable(true);
        item->setChecked(checked);
    };
    // Ticked when the block names no explicit language.
    add(menuText("Auto Detect"), QString::fromLatin1(autoDetectToken),
        !CodeBlockLanguages::explicitLanguage(language));
    // The item sends plainToken, but the tick compares with the stored name, "Plain Code"; the two
    // are not the same string.
    add(menuText("Plain"), QString::fromLatin1(plainToken), language == u"Plain Code");
    languages->addSeparator();
    // A block without a language matches none of these names, so none of them is ticked.
    for (const QString &name : CodeBlockLanguages::menuLanguages())
        add(name, name, language == name);
    return languages;
}

void addThemePresets(QMenu &menu, CodeThemePreset current,
                     const std::function<void(CodeThemePreset)> &choose)
{
    // The target menu is a parameter because a preset goes either straight into the theme menu or
    // into a family's submenu.
    const auto addPreset = [&](QMenu &into, const QString &title, CodeThemePreset preset) {
        QAction *item = into.addAction(title, &into, [choose, preset] { choose(preset); });
        item->setData(Enums::rawValue(preset));
        item->setCheckable(true);
        item->setChecked(current == preset);
    };
    for (const ThemeEntry &entry : themeEntries()) {
        if (!entry.family) {
            for (const CodeThemePreset preset : entry.presets)
                addPreset(menu, CodeThemes::displayName(preset), preset);
            continue;
        }
        QMenu *family = menu.addMenu(QString::fromLatin1(entry.family));
        // Inside a family the items show the variant's name, as the submenu's title already gives
        // the family.
        for (const CodeThemePreset preset : entry.presets)
            addPreset(*family, CodeThemes::variantName(preset), preset);
    }
}

QMenu *addThemeMenu(QMenu &menu, CodeThemePreset current, bool textBlock,
                    CodeThemePreset storedDefault, ThemeChoices choices)
{
    QMenu *themes = menu.addMenu(menuText("Themes"));
    addThemePresets(*themes, current, choices.choose);
    themes->addSeparator();
    QAction *asDefault =
        themes->addAction(textBlock ? menuText("Set as Default for New Text Blocks")
                                    : menuText("Set as Default for New Code Blocks"),
                          themes, choices.setAsDefault);
    asDefault->setCheckable(true);
    // The tick means that the block's present theme is already the stored default for its kind.
    asDefault->setChecked(storedDefault == current);
    // This one is a command without a state, so it has no tick.
    themes->addAction(textBlock ? menuText("Apply to All Text Blocks in This Note")
                                : menuText("Apply to All Code Blocks in This Note"),
                      themes, choices.applyToAll);
    return themes;
}

} // namespace CodeBlockMenus
