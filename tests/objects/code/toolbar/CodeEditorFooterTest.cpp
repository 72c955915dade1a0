/*
 * Exercises the footer under a code editor: its text counts, its title and its zoom button. The
 * footer is built on a toolbar state and follows it, so the tests change the state, the text view
 * or a menu row and then read the footer's labels. Text typed into the fixture's view reaches the
 * footer through the state's draft.
 */
#include "CodeToolbarFixture.h"

#include "objects/code/toolbar/CodeEditorFooter.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

TEST(CodeEditorFooterTest, CountsCharactersAndLines)
{
    struct Case
    {
        QString text;
        qsizetype characters;
        qsizetype lines;
    };
    // Characters are counted as the reader sees them: CR LF is one, as is an emoji with its skin
    // tone or a letter with a combining accent. Lines are separators plus one, so a final newline
    // opens another line, yet empty text has 0 lines. U+2028 and U+2029 separate lines too, hence
    // 5 characters and 3 lines in the last row.
    const QList<Case> cases{
        {u""_qs, 0, 0},
        {u"a"_qs, 1, 1},
        {u"a\n"_qs, 2, 2},
        {u"\n"_qs, 1, 2},
        {u"a\r\nb"_qs, 3, 2},
        {u"\U0001F44D\U0001F3FD"_qs, 1, 1},
        {u"e\u0301"_qs, 1, 1},
        {u"a\u2028b\u2029c"_qs, 5, 3},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CodeEditorFooter::characterCount(c.text), c.characters) << c.text.toStdString();
        EXPECT_EQ(CodeEditorFooter::lineCount(c.text), c.lines) << c.text.toStdString();
    }
    EXPECT_EQ(CodeEditorFooter::statistics(u"ab\ncd"_qs), u"5 characters \u2022 2 lines"_qs);
    EXPECT_EQ(CodeEditorFooter::statistics(u"x"_qs), u"1 characters \u2022 1 lines"_qs);
}

TEST(CodeEditorFooterTest, TitleNamesTheBlockAndItsLanguage)
{
    CodeToolbarFixture text(true, u"notes"_qs);
    CodeEditorFooter textFooter(text.state);
    EXPECT_EQ(textFooter.titleLabel()->text(), u"Plain Text Block"_qs);
    // The footer is never shown here, so isVisible() would be false either way; isHidden() tells
    // whether the badge itself was hidden.
    EXPECT_FALSE(textFooter.badge()->isHidden());

    CodeToolbarFixture code(false, u"just words"_qs);
    CodeEditorFooter footer(code.state);
    EXPECT_TRUE(footer.badge()->isHidden());
    EXPECT_EQ(footer.titleLabel()->text(), u"Code Block · Code"_qs);
    code.state.setChosenLanguage(u"js"_qs);
    EXPECT_EQ(footer.titleLabel()->text(), u"Code Block · JavaScript"_qs);
    code.state.setChosenLanguage(u"kotlin"_qs);
    EXPECT_EQ(footer.titleLabel()->text(), u"Code Block · Kotlin"_qs);
    code.view.setPlainText(u"a\nb"_qs);
    EXPECT_EQ(footer.statisticsLabel()->text(), u"3 characters \u2022 2 lines"_qs);
}

TEST(CodeEditorFooterTest, ZoomStepsStayWithinTheLimits)
{
    CodeToolbarState state(false);
    CodeEditorFooter footer(state);
    CodeToolbarMenuButton *zoom = footer.zoomButton();
    EXPECT_EQ(zoom->text(), u"100%"_qs);
    EXPECT_EQ(zoom->accessibleValueText(), u"100 percent"_qs);
    EXPECT_EQ(zoom->toolTip(),
              u"View zoom: magnifies without changing font sizes (pinch works too)"_qs);

    auto menu = zoom->makeMenu();
    EXPECT_EQ(checkedTitles(*menu),
              (QStringList{u"50%"_qs, u"75%"_qs, u"100%*"_qs, u"125%"_qs, u"150%"_qs, u"200%"_qs,
                           u"300%"_qs, u"-"_qs, u"Zoom In  Ctrl+Alt+="_qs,
                           u"Zoom Out  Ctrl+Alt+-"_qs, u"Actual Size  Ctrl+Alt+0"_qs}));

    menuRow(*menu, u"200%"_qs)->trigger();
    // A step adds 0.25 rather than moving to the next listed level: 2.0 becomes 2.25, not 3.0, and
    // so no row is checked.
    menuRow(*zoom->makeMenu(), u"Zoom In  Ctrl+Alt+="_qs)->trigger();
    EXPECT_DOUBLE_EQ(state.zoomLevel(), 2.25);
    EXPECT_EQ(zoom->text(), u"225%"_qs);
    EXPECT_TRUE(checkedTitles(*zoom->makeMenu()).filter(u"*"_qs).isEmpty()) << "no level marked";

    state.setZoomLevel(3.0);
    state.zoomIn();
    EXPECT_DOUBLE_EQ(state.zoomLevel(), 3.0);
    EXPECT_EQ(zoom->text(), u"300%"_qs);
    state.setZoomLevel(0.5);
    state.zoomOut();
    EXPECT_DOUBLE_EQ(state.zoomLevel(), 0.5);
    EXPECT_EQ(zoom->text(), u"50%"_qs);

    state.setZoomLevel(3.4);
    EXPECT_DOUBLE_EQ(state.zoomLevel(), 3.0) << "a pinch past the limit";
    state.setZoomLevel(0.3);
    EXPECT_DOUBLE_EQ(state.zoomLevel(), 0.5);

    // 1.37 + 0.25 = 1.62, so stepping does not snap to a multiple of 25 %.
    state.setZoomLevel(1.37);
    state.zoomIn();
    EXPECT_EQ(zoom->text(), u"162%"_qs) << "off-list values keep their offset";
    state.setZoomLevel(1.0);
    // The spy starts after the level is back at 1.0, so that it counts only what the menu row
    // causes.
    QSignalSpy changed(&state, &CodeToolbarState::zoomLevelChanged);
    menuRow(*zoom->makeMenu(), u"Actual Size  Ctrl+Alt+0"_qs)->trigger();
    EXPECT_EQ(changed.count(), 0) << "actual size at 100 % changes nothing";
}
