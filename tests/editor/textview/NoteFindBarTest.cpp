/*
 * Drives the find bar over a fixed text with three spellings of "apple" and checks what the user
 * sees: the matches, their highlights, the selection, the focus and the colours. The bar searches
 * as its field changes and selects a match in the text view, from where stepping goes on. A query
 * without matches, an edit or closing the bar must leave the selection on the same words. Each
 * test begins with openAndSearch, which types into the field as a user would.
 */
#include "EditorTestSupport.h"
#include "editor/FindBarTheme.h"
#include "editor/NoteFindBar.h"
#include "editor/formatting/NoteTextColours.h"
#include "editor/textview/MirvoTextView.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

class NoteFindBarFixture : public TextViewFixture, public ::testing::Test
{
protected:
    NoteFindBarFixture()
    {
        view->setPlainText(QStringLiteral("Apple pie, apple tart and an APPLE cake"));
        // The search starts from the caret, so it is set to the beginning to make the first match
        // predictable.
        caret(0);
    }

    NoteFindBar &openAndSearch(const QString &query)
    {
        NoteFindBar *bar = NoteFindBar::open(*view);
        EXPECT_NE(bar, nullptr);
        QTest::keyClicks(bar->field(), query);
        return *bar;
    }

    // Where the three matches start in the text above: "Apple pie, " has 11 characters, and "apple
    // tart and an " another 18, which gives 29.
    static constexpr qsizetype findBarFirst = 0;
    static constexpr qsizetype findBarSecond = 11;
    static constexpr qsizetype findBarThird = 29;
};

} // namespace

TEST_F(NoteFindBarFixture, MatchesIgnoreLetterCaseAndStepWrapsBothWays)
{
    NoteFindBar &bar = openAndSearch(QStringLiteral("apple"));
    EXPECT_TRUE(bar.isVisible());
    // Asks the area for its focus child, which Qt keeps even when the window is not the active
    // one.
    EXPECT_EQ(area.focusWidget(), static_cast<QWidget *>(bar.field()));
    ASSERT_EQ(bar.matches().size(), 3);
    EXPECT_EQ(view->extraSelections().size(), 3) << "every match is highlighted";
    EXPECT_EQ(view->selectedRange(), (TextRange{findBarFirst, 5}));

    const struct
    {
        // A pointer to a member function, so that one table can hold steps in both directions.
        // From 0 the selection goes 11, 29, wraps to 0, wraps back to 29 and ends at 11.
        void (NoteFindBar::*step)();
        qsizetype selected;
    } steps[] = {
        {&NoteFindBar::findNext, findBarSecond},     {&NoteFindBar::findNext, findBarThird},
        {&NoteFindBar::findNext, findBarFirst},      {&NoteFindBar::findPrevious, findBarThird},
        {&NoteFindBar::findPrevious, findBarSecond},
    };
    for (const auto &step : steps) {
        (bar.*step.step)();
        EXPECT_EQ(view->selectedRange(), (TextRange{step.selected, 5}));
    }

    // The keys go on from where the table ended, at 11: Return to 29, Shift+Return to 11, F3 to
    // 29.
    QTest::keyClick(bar.field(), Qt::Key_Return);
    EXPECT_EQ(view->selectedRange(), (TextRange{findBarThird, 5})) << "Return finds the next";
    QTest::keyClick(bar.field(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(view->selectedRange(), (TextRange{findBarSecond, 5})) << "Shift+Return goes back";
    QTest::keyClick(bar.field(), Qt::Key_F3);
    EXPECT_EQ(view->selectedRange(), (TextRange{findBarThird, 5})) << "F3 finds the next";
}

TEST_F(NoteFindBarFixture, TypingSearchesOnFromTheCaretAndAMissLeavesTheTextAlone)
{
    // Position 15 lies inside the second "apple", whose start at 11 is behind the caret, so the
    // next match is the one at 29.
    caret(15);
    NoteFindBar &bar = openAndSearch(QStringLiteral("APP"));
    EXPECT_EQ(view->selectedRange(), (TextRange{findBarThird, 3}))
        << "the first match after the caret";

    bar.field()->setText(QStringLiteral("pear"));
    EXPECT_TRUE(bar.matches().isEmpty());
    EXPECT_TRUE(view->extraSelections().isEmpty());
    EXPECT_EQ(view->selectedRange(), (TextRange{findBarThird, 3}));
    // With no matches a step has nowhere to go and must keep the old selection, not clear it.
    bar.findNext();
    EXPECT_EQ(view->selectedRange(), (TextRange{findBarThird, 3}));
}

TEST_F(NoteFindBarFixture, EditsMoveTheMatchesButNotTheSelection)
{
    NoteFindBar &bar = openAndSearch(QStringLiteral("apple"));
    // A separate cursor at the start of the document, so the edit does not go through the view's
    // own selection.
    QTextCursor cursor(view->document());
    cursor.insertText(QStringLiteral("apple "));
    EXPECT_EQ(bar.matches().size(), 4);
    EXPECT_EQ(view->extraSelections().size(), 4);
    // The six inserted characters push the selected "Apple" from 0 to 6. It stays selected
    // although a new match now stands before it.
    EXPECT_EQ(view->selectedRange(), (TextRange{findBarFirst + 6, 5}));
}

TEST_F(NoteFindBarFixture, EscapeAndDoneCloseTheBarKeepingTheMatchSelected)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Done");
        // The second round types nothing, so the selection checked below is still "tart" at 17
        // from the first.
        NoteFindBar &bar = openAndSearch(escape ? QStringLiteral("tart") : QString());
        if (escape) {
            QTest::keyClick(bar.field(), Qt::Key_Escape);
        } else {
            auto *done = bar.findChild<QPushButton *>();
            ASSERT_NE(done, nullptr);
            EXPECT_EQ(done->text(), QStringLiteral("Done"));
            QTest::mouseClick(done, Qt::LeftButton);
        }
        // Closing hides the bar without deleting it, so the reference stays usable and of() still
        // finds it.
        EXPECT_FALSE(bar.isVisible());
        EXPECT_TRUE(view->extraSelections().isEmpty());
        EXPECT_EQ(area.focusWidget(), static_cast<QWidget *>(view));
        EXPECT_EQ(view->selectedRange(), (TextRange{17, 4}));
        EXPECT_EQ(NoteFindBar::of(*view), &bar) << "one bar per scroll view";
    }
}

TEST_F(NoteFindBarFixture, TheBarTakesTheNotesThemeAndFollowsItsChanges)
{
    NoteFindBar &bar = openAndSearch(QStringLiteral("apple"));
    EXPECT_EQ(bar.palette().color(QPalette::Window),
              view->textColours().findBarTheme().barFill.toQColor());

    view->textColours().setFindBarTheme(Qt::white, QColor(20, 20, 30));
    const FindBarTheme dark = view->textColours().findBarTheme();
    // Makes sure that the new colours really gave the dark theme; otherwise the checks below might
    // pass on an unchanged bar.
    ASSERT_TRUE(dark.dark);
    EXPECT_EQ(bar.palette().color(QPalette::Window), dark.barFill.toQColor());
    EXPECT_EQ(bar.palette().color(QPalette::Text), dark.fieldText.toQColor());
}
