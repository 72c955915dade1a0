/*
 * Covers three kinds of state the text view keeps beside its text: the remembered selection that
 * formatting falls back on, the attributes the next typed character takes, and the time limit on
 * programmatic scrolling. Each test sets one of them through the view's helper objects and then
 * checks it by a key press, by typed text or by the scroll offset.
 */
#include "EditorTestSupport.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/TextScrollGuard.h"

#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

TEST(SelectionTest, ASelectionIsRememberedForOutsideCommandsUntilTheCaretMoves)
{
    TextViewFixture f;
    f.type(QStringLiteral("one two three"));
    f.select(4, 3);
    // Location 4 and length 3 is "two".
    EXPECT_EQ(f.view->rememberedSelection().preserved(), (TextRange{4, 3}));
    EXPECT_EQ(f.view->rememberedSelection().external(), (TextRange{4, 3}));
    // Left collapses the selection, which drops both remembered ranges; the formatting target then
    // falls back to the view's current selection.
    f.key(Qt::Key_Left);
    EXPECT_FALSE(f.view->rememberedSelection().preserved());
    EXPECT_FALSE(f.view->rememberedSelection().external());
    EXPECT_EQ(f.view->rememberedSelection().formattingTarget(), f.view->selectedRange());

    // A panel that had the focus names the range its command acts on.
    f.view->rememberedSelection().setExternal(TextRange{8, 5});
    EXPECT_EQ(f.view->rememberedSelection().formattingTarget(), (TextRange{8, 5}));
    f.key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(f.formatAt(8).fontWeight(), QFont::Bold);
    EXPECT_LT(f.formatAt(4).fontWeight(), QFont::Bold);
}

TEST(SelectionTest, TypingNeverCarriesRedactionAndOnlyTheExtendableKeyword)
{
    TextViewFixture f;
    const QString keyword = QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000F");
    // Italic is the control here: it has to survive the sanitizing that drops the other two
    // attributes.
    QTextCharFormat format;
    format.setFontItalic(true);
    TextFormats::set(format, TextAttribute::Blackout, true);
    TextFormats::set(format, TextAttribute::Keyword, keyword);
    f.view->typingAttributes().setSanitized(format);
    EXPECT_TRUE(f.view->typingAttributes().format().fontItalic());
    EXPECT_FALSE(TextFormats::has(f.view->typingAttributes().format(), TextAttribute::Blackout));
    EXPECT_FALSE(TextFormats::has(f.view->typingAttributes().format(), TextAttribute::Keyword));

    // The keyword passes once the exception holds the same value; the redaction is still dropped,
    // as the typed character shows.
    f.view->typingAttributes().keywordStampException = keyword;
    f.view->typingAttributes().setSanitized(format);
    EXPECT_EQ(TextFormats::text(f.view->typingAttributes().format(), TextAttribute::Keyword),
              keyword);
    f.type(QStringLiteral("x"));
    EXPECT_FALSE(f.has(0, TextAttribute::Blackout));
}

TEST(SelectionTest, TheScrollGuardHoldsProgrammaticScrollingBack)
{
    TextViewFixture f;
    for (int i = 0; i < 40; ++i)
        f.type(QStringLiteral("line\n"));
    f.area.verticalScrollBar()->setValue(0);
    // The limit is an absolute uptime, so it is built from the current reading and not given as a
    // duration.
    const double now = f.view->systemUptime();

    f.view->scrollGuard().setSuppressScrollToVisibleUntil(now + 1);
    f.view->scrollGuard().scrollRangeToVisible(TextRange{f.view->textLength(), 0});
    EXPECT_EQ(f.area.verticalScrollBar()->value(), 0);

    // Unguarded once the uptime reaches the stored value.
    f.scheduler.advanceSeconds(1);
    // The same call as before, now with the limit reached, so the clock alone accounts for the
    // scroll.
    f.view->scrollGuard().scrollRangeToVisible(TextRange{f.view->textLength(), 0});
    EXPECT_GT(f.area.verticalScrollBar()->value(), 0);
}
