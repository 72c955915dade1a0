/*
 * Covers the toolbar's pills and the menus behind them: tab size, whitespace clean-ups, theme and
 * language. A test builds a button from the fixture's state, asks it for a menu, triggers a row by
 * its title and then reads the state, the text or the stored defaults. Checks and enabled rows are
 * read from a newly made menu after a change. Clean-ups go through the coordinator's text view
 * when there is one, and otherwise straight to the state's draft.
 */
#include "CodeToolbarFixture.h"

#include "model/codeblocks/CodeThemePalette.h"
#include "objects/code/CodeThemeDefaults.h"
#include "objects/code/toolbar/CodeEditorMenus.h"
#include "objects/code/toolbar/CodeSettingsMenus.h"
#include "objects/code/toolbar/CodeToolbarButtons.h"
#include "platform/defaults/MemoryUserDefaults.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidgetAction>
#include <gtest/gtest.h>

namespace {

// Counts the undo steps by undoing until none is left, then redoes the same number so that the
// text is as before. The fixture clears the undo stack after setting its text, so the count covers
// everything done since then. The redo must come before any new edit, because an edit discards the
// steps waiting to be redone.
int cleanUpUndoSteps(QTextDocument *document)
{
    int steps = 0;
    while (document->isUndoAvailable()) {
        document->undo();
        ++steps;
    }
    for (int i = 0; i < steps; ++i)
        document->redo();
    return steps;
}

// Looks only at the menu's direct rows and skips those without a submenu, so a plain row with the
// same title is not returned. Gives null when nothing matches.
QAction *subMenuAction(const QMenu &menu, const QString &title)
{
    for (QAction *action : menu.actions()) {
        if (action->menu() && action->text() == title)
            return action;
    }
    return nullptr;
}

} // namespace

TEST(CodeToolbarPillTest, TogglePillKeepsItsSizeAndADropdownKeepsItsTitleWidth)
{
    CodeToolbarButton wrap(CodeToolbarPills::toggle(CodeToolbarSymbol::Checkmark), u"Wrap Lines"_qs);
    wrap.setActive(true);
    const QSize on = wrap.sizeHint();
    wrap.setActive(false);
    EXPECT_EQ(wrap.sizeHint(), on);
    EXPECT_EQ(on.height(), 36);

    // The short title gets the same width as the long one, so 82 is a fixed title width and not
    // just a maximum. The pill therefore does not shift its neighbours when the choice changes.
    CodeToolbarButton shortName(CodeToolbarPills::dropdown(82), u"Go"_qs);
    CodeToolbarButton longName(CodeToolbarPills::dropdown(82), u"Objective-C with a long name"_qs);
    EXPECT_EQ(longName.sizeHint(), shortName.sizeHint()) << "the title is cut to its 82 points";

    CodeToolbarButton square(CodeToolbarPills::menuLabel(CodeToolbarSymbol::Palette, true), {});
    EXPECT_EQ(square.sizeHint(), QSize(36, 36));
    EXPECT_FALSE(square.isLit());
    EXPECT_EQ(CodeToolbarPills::zoom().height, 22);
}

TEST(CodeToolbarPillTest, SectionTitlesAreDisabledLabels)
{
    QMenu menu;
    CodeToolbarMenus::addSectionTitle(menu, u"Code Theme"_qs);
    // value(0) gives null on an empty list and qobject_cast passes null on, so a missing row fails
    // the assertion below instead of crashing.
    auto *title = qobject_cast<QWidgetAction *>(menu.actions().value(0));
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->isEnabled());
    auto *label = qobject_cast<QLabel *>(title->defaultWidget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), u"Code Theme"_qs);
}

TEST(CodeSettingsMenusTest, TabSizeMenuChecksTheCurrentWidth)
{
    CodeToolbarFixture f(false);
    std::unique_ptr<CodeToolbarMenuButton> button(
        CodeToolbarButtons::tabSizeMenuButton(f.state, nullptr));
    EXPECT_EQ(button->text(), u"Tab Size: 4"_qs);
    auto menu = button->makeMenu();
    EXPECT_EQ(checkedTitles(*menu), (QStringList{u"2"_qs, u"4*"_qs, u"8"_qs}));

    // The spy is shared by both triggers: choosing 4 again must leave it at 0, so the later count
    // of 1 belongs to choosing 8 alone.
    QSignalSpy changed(&f.state, &CodeToolbarState::codeTabSizeChanged);
    menuRow(*menu, u"4"_qs)->trigger();
    EXPECT_EQ(changed.count(), 0) << "the current size again changes nothing";
    menuRow(*button->makeMenu(), u"8"_qs)->trigger();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(button->text(), u"Tab Size: 8"_qs);
    EXPECT_EQ(checkedTitles(*button->makeMenu()), (QStringList{u"2"_qs, u"4"_qs, u"8*"_qs}));
}

TEST(CodeSettingsMenusTest, CleanUpsAreOneUndoStepAndCarryTheCaret)
{
    CodeToolbarFixture f(false, u"\tx = 1   \n          y"_qs);
    f.state.setCodeTabSize(4);
    f.select(1, 1); // just after the tab
    std::unique_ptr<CodeToolbarMenuButton> more(
        CodeToolbarButtons::moreActionsButton(f.state, f.coordinator, nullptr));
    EXPECT_EQ(more->toolTip(), u"More actions"_qs);
    auto menu = more->makeMenu();
    EXPECT_EQ(checkedTitles(*menu),
              (QStringList{u"Reset to Plain Code"_qs, u"-"_qs, u"Convert Tabs to Spaces"_qs,
                           u"Convert Spaces to Tabs"_qs, u"Trim Trailing Whitespace"_qs}));

    // At width 4 the leading tab becomes four spaces, and the caret moves from position 1 to 4 to
    // stay just before the x. The draft matches because the fixture copies the view's text into it
    // on each change.
    menuRow(*menu, u"Convert Tabs to Spaces"_qs)->trigger();
    EXPECT_EQ(f.view.toPlainText(), u"    x = 1   \n          y"_qs);
    EXPECT_EQ(f.view.textCursor().position(), 4) << "after the four spaces";
    EXPECT_EQ(f.state.draft(), f.view.toPlainText());
    EXPECT_EQ(cleanUpUndoSteps(f.view.document()), 1);

    // At width 8 the four leading spaces of the first line are too few for a tab and stay, while
    // the ten of the second become one tab and two spaces. The three spaces after the 1 are not
    // indentation and remain until the trim.
    f.state.setCodeTabSize(8);
    menuRow(*more->makeMenu(), u"Convert Spaces to Tabs"_qs)->trigger();
    EXPECT_EQ(f.view.toPlainText(), u"    x = 1   \n\t  y"_qs);
    menuRow(*more->makeMenu(), u"Trim Trailing Whitespace"_qs)->trigger();
    EXPECT_EQ(f.view.toPlainText(), u"    x = 1\n\t  y"_qs);
    // The count is cumulative: tabs to spaces, spaces to tabs and the trim make three steps.
    EXPECT_EQ(cleanUpUndoSteps(f.view.document()), 3);

    menuRow(*more->makeMenu(), u"Trim Trailing Whitespace"_qs)->trigger();
    EXPECT_EQ(cleanUpUndoSteps(f.view.document()), 3) << "nothing to trim, no step";

    menuRow(*more->makeMenu(), u"Reset to Plain Code"_qs)->trigger();
    EXPECT_EQ(f.state.chosenLanguage(), u"Plain Code"_qs);
    EXPECT_EQ(f.state.languageDisplayName(), u"Plain Code"_qs);
    EXPECT_EQ(f.view.toPlainText(), u"    x = 1\n\t  y"_qs) << "the code stays";
}

TEST(CodeSettingsMenusTest, WithoutATextViewCleanUpsWriteTheWorkingCopy)
{
    CodeToolbarState state(false);
    // Its textView is left unset, which sends the transforms to the state's draft.
    CodeTextBridgeCoordinator coordinator;
    state.setDraft(u"a\t \r\nb"_qs);
    state.setCodeTabSize(0);
    // With the width read as 1, the tab becomes a single space, and the space already there gives
    // two before the CR. Trimming then has to recognise the line end at the CR, removing both
    // spaces but keeping CR LF whole.
    CodeSettingsMenus::applyWhitespaceTransform(CodeSettingsMenus::convertTabsToSpaces(), state,
                                                coordinator);
    EXPECT_EQ(state.draft(), u"a  \r\nb"_qs) << "a width of 0 reads as 1";
    CodeSettingsMenus::applyWhitespaceTransform(CodeSettingsMenus::trimTrailingWhitespace(),
                                                state, coordinator);
    EXPECT_EQ(state.draft(), u"a\r\nb"_qs) << "the CR LF stays";
}

TEST(CodeEditorMenusTest, ThemeMenuSetsTheBlockThemeAndTheDefaultOfItsKind)
{
    // Declared before the fixture so that it outlives the state that points to it.
    MemoryUserDefaults defaults;
    CodeToolbarFixture f(true);
    f.state.defaults = &defaults;
    // The selected theme and the default start out equal, which is what disables the row for
    // making it the default.
    f.state.setSelectedCodeTheme(CodeThemePreset::nord);
    f.state.setDefaultTheme(CodeThemePreset::nord);
    std::unique_ptr<CodeToolbarMenuButton> button(
        CodeToolbarButtons::themeMenuButton(f.state, nullptr));
    EXPECT_EQ(button->accessibleValueText(), u"Nord"_qs);

    auto menu = button->makeMenu();
    EXPECT_EQ(menu->actions().value(0)->text(), u"Text Theme"_qs);
    QMenu *useFor = subMenuAction(*menu, u"Use Selected Theme For"_qs)->menu();
    ASSERT_NE(useFor, nullptr);
    QAction *asDefault = menuRow(*useFor, u"New Text Blocks by Default"_qs);
    QAction *toAll = menuRow(*useFor, u"All Text Blocks in This Note"_qs);
    ASSERT_TRUE(asDefault && toAll);
    EXPECT_FALSE(asDefault->isEnabled()) << "already the default";
    EXPECT_FALSE(toAll->isEnabled()) << "the opener gave no apply-to-all";

    QSignalSpy changed(&f.state, &CodeToolbarState::selectedCodeThemeChanged);
    menuRow(*menu, u"Nord"_qs)->trigger();
    EXPECT_EQ(changed.count(), 0) << "the toggle that is on stays on and saves nothing";
    menuRow(*subMenuAction(*menu, u"Ayu"_qs)->menu(), u"Mirage"_qs)->trigger();
    EXPECT_EQ(f.state.selectedCodeTheme(), CodeThemePreset::ayuMirage);

    // The rows are looked up again because useFor and asDefault still point into the first menu,
    // which was built while Nord was selected.
    menu = button->makeMenu();
    useFor = subMenuAction(*menu, u"Use Selected Theme For"_qs)->menu();
    asDefault = menuRow(*useFor, u"New Text Blocks by Default"_qs);
    EXPECT_TRUE(asDefault->isEnabled());
    asDefault->trigger();
    EXPECT_EQ(defaults.value<QString>(CodeThemeDefaults::textBlockThemeKey), u"ayu-mirage"_qs);
    // The fixture is a text block, so only the text block key may be written; the default for code
    // blocks stays unset.
    EXPECT_FALSE(defaults.contains(CodeThemeDefaults::codeThemeKey));
    EXPECT_EQ(f.state.defaultTheme(), CodeThemePreset::ayuMirage);
}

TEST(CodeEditorMenusTest, ApplyingToAllSavesTheBlockFirst)
{
    MemoryUserDefaults defaults;
    CodeToolbarFixture f(false);
    f.state.defaults = &defaults;
    f.state.setSelectedCodeTheme(CodeThemePreset::dracula);
    QStringList calls;
    // Both callbacks append to one list, so the comparison below checks their order as well as
    // that each ran once. The block has to be saved before its theme is spread to the others.
    f.state.saveNow = [&] { calls << u"save"_qs; };
    f.state.onApplyThemeToAll = [&](CodeThemePreset preset) {
        calls << u"all:"_qs + CodeThemes::displayName(preset);
    };
    std::unique_ptr<CodeToolbarMenuButton> button(
        CodeToolbarButtons::themeMenuButton(f.state, nullptr));
    EXPECT_EQ(button->toolTip(), u"Code Theme"_qs);
    auto menu = button->makeMenu();
    QMenu *useFor = subMenuAction(*menu, u"Use Selected Theme For"_qs)->menu();
    QAction *toAll = menuRow(*useFor, u"All Code Blocks in This Note"_qs);
    ASSERT_TRUE(toAll && toAll->isEnabled());
    toAll->trigger();
    EXPECT_EQ(calls, (QStringList{u"save"_qs, u"all:Dracula"_qs}));

    // Without a stored default, new code blocks follow the note's colour, here to Solarized.
    f.state.setDefaultTheme(CodeThemePreset::solarizedLight);
    // The selected theme now differs from the default in effect, so the row is enabled. Triggering
    // it must store the theme explicitly, even though this one is named as the default; otherwise
    // new blocks would go on following the note's colour.
    f.state.setSelectedCodeTheme(CodeThemePreset::mirvoDefault);
    menuRow(*subMenuAction(*button->makeMenu(), u"Use Selected Theme For"_qs)->menu(),
            u"New Code Blocks by Default"_qs)
        ->trigger();
    EXPECT_EQ(defaults.value<QString>(CodeThemeDefaults::codeThemeKey), u"mirvo-default"_qs);
}

TEST(CodeEditorMenusTest, LanguageMenuMarksTheChosenLanguage)
{
    EXPECT_EQ(CodeEditorMenus::otherLanguages(),
              (QStringList{u"Objective-C"_qs, u"Ruby"_qs, u"Go"_qs, u"Rust"_qs, u"Java"_qs,
                           u"Kotlin"_qs, u"C"_qs, u"C++"_qs, u"C#"_qs, u"PHP"_qs, u"HTML"_qs,
                           u"CSS"_qs, u"XML"_qs, u"YAML"_qs, u"Markdown"_qs, u"Bash"_qs}));
    CodeToolbarFixture f(false, u"print('hi')"_qs);
    std::unique_ptr<CodeToolbarMenuButton> button(
        CodeToolbarButtons::languageMenuButton(f.state, nullptr));
    EXPECT_EQ(button->accessibleName(), u"Syntax language"_qs);

    struct Case
    {
        std::optional<QString> language;
        QStringList marked;
    };
    // A stored language may be an identifier such as "swift" and still check the row titled
    // "Swift". "Plain Code" has to match exactly: in lower case it checks no row at all.
    const QList<Case> cases{
        {std::nullopt, {u"Auto Detect*"_qs}},
        {u"swift"_qs, {u"Swift*"_qs}},
        {u"Plain Code"_qs, {u"Plain Code*"_qs}},
        {u"plain code"_qs, {}},
        {u"bash"_qs, {u"Bash*"_qs}},
    };
    for (const Case &c : cases) {
        f.state.setChosenLanguage(c.language);
        const auto menu = button->makeMenu();
        // filter() with a string looks for a plain substring, so "*" here is the literal mark
        // added by checkedTitles and not a pattern.
        EXPECT_EQ(checkedTitles(*menu).filter(u"*"_qs), c.marked)
            << c.language.value_or(u"none"_qs).toStdString();
    }
    // The loop left "bash" chosen, so Auto Detect appears without its mark. Rows 3 to 9 lie under
    // the first heading, which puts the second one at index 10.
    const auto menu = button->makeMenu();
    const QStringList rows = checkedTitles(*menu);
    EXPECT_EQ(rows.mid(0, 3), (QStringList{u"Auto Detect"_qs, u"-"_qs, u"Syntax Highlighting"_qs}));
    EXPECT_EQ(rows.indexOf(u"Other Languages (Plain)"_qs), 3 + 7);
    EXPECT_EQ(rows.last(), u"Plain Code"_qs);

    menuRow(*menu, u"Python"_qs)->trigger();
    EXPECT_EQ(f.state.chosenLanguage(), u"Python"_qs);
    EXPECT_EQ(button->text(), u"Python"_qs);
    // Auto Detect clears the choice to an empty optional; it does not store its own title as a
    // language.
    menuRow(*button->makeMenu(), u"Auto Detect"_qs)->trigger();
    EXPECT_EQ(f.state.chosenLanguage(), std::nullopt);
}
