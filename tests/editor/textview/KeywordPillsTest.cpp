/*
 * Checks keywords: stretches of text marked with an attribute whose value is a keyword's id. A
 * test seeds a view, marks a range through keywordPills(), a menu item or the bare attribute, then
 * types, undoes, copies or reloads and reads the ranges back. Runs that share an id are reported
 * as one range, even with an unmarked character between them, so the tests look at the range and
 * at single characters separately. Ranges are a start and a length in UTF-16 units, while the
 * length limit of a term counts characters.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/KeywordPills.h"
#include "editor/paste/PasteChain.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextContextMenus.h"
#include "editor/textview/layout/TextGeometry.h"
#include "model/values/Identifier.h"

#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

// A text view holding `text`, seeded as one undone-free edit.
struct KeywordFixture : TextViewFixture
{
    // Inserting through a cursor may leave something to undo, so the history is emptied and the
    // step closed. Tests that expect canUndo() to be false would otherwise see the seeding itself.
    explicit KeywordFixture(const QString &text)
    {
        QTextCursor(view->document()).insertText(text);
        noteHistory(*view).removeAll();
        endUndoStep();
    }

    QList<InlineKeywordRange> keywords() const
    {
        return view->keywordPills().inlineKeywordRanges();
    }
    // Reads the mark of one character, which can be empty inside a range that keywords() reports
    // as whole. An empty string stands for no mark.
    QString keywordAt(qsizetype index) const
    {
        return TextFormats::text(formatAt(index), TextAttribute::Keyword).value_or(QString());
    }
};

} // namespace

TEST(KeywordPillsTest, ASelectionBecomesAKeywordOverItsTrimmedWordsAsOneUndoStep)
{
    KeywordFixture f(QStringLiteral("x  Blue Whale  y"));
    // Units 1 to 14 take in two spaces on either side of the words. Trimming moves the start to 3
    // and leaves 10 units, so the caret ends at 3 + 10 = 13.
    const std::optional<QUuid> id = f.view->keywordPills().makeKeyword(QString(), TextRange{1, 14});
    ASSERT_TRUE(id);
    EXPECT_EQ(f.keywords(), (QList<InlineKeywordRange>{{*id, {3, 10}}}));
    EXPECT_EQ(f.view->keywordPills().keywordTerm(*id), QStringLiteral("Blue Whale"));
    EXPECT_EQ(f.view->selectedRange(), (TextRange{13, 0})) << "the caret follows the keyword";
    // If the typing format kept the mark, the next typed letter would become part of the keyword.
    EXPECT_FALSE(TextFormats::has(f.view->typingAttributes().format(), TextAttribute::Keyword));
    EXPECT_EQ(noteHistory(*f.view).undoActionName(), QStringLiteral("Make Keyword"));

    // One undo takes the mark away and the text is as it was, so making a keyword from a selection
    // is a single step.
    f.view->undo();
    EXPECT_TRUE(f.keywords().isEmpty());
    EXPECT_EQ(f.text(), QStringLiteral("x  Blue Whale  y"));
}

TEST(KeywordPillsTest, SelectionsThatCannotNameAKeywordAreRefusedWithoutAnUndoStep)
{
    struct Case
    {
        const char *why;
        QString text;
        // Left empty when the text alone is the reason for the refusal.
        std::function<void(MirvoTextView &)> mark;
    };
    const QString words = QStringLiteral("Blue Whale");
    // Marks only units 2 to 4 of "Blue Whale", so a case shows that a partial overlap is enough to
    // refuse the whole selection. The marking must be quiet: a step recorded here would make the
    // canUndo() check fail.
    const auto markWith = [](TextAttribute key, AttributeValue value) {
        return [key, value](MirvoTextView &view) {
            view.applyAttributeQuietly(TextRange{2, 3}, key, value);
        };
    };
    // The first two cases lie one past the limits. Five words and 48 characters are both accepted
    // in the typing test further down.
    const Case cases[] = {
        {"six words", QStringLiteral("one two three four five six"), {}},
        {"49 characters", QString(49, u'a'), {}},
        {"a bell", QStringLiteral("Blue\u0007Whale"), {}},
        {"a line break", QStringLiteral("Blue\nWhale"), {}},
        {"only punctuation", QStringLiteral("?!... --"), {}},
        {"an object", QStringLiteral("Blue \uFFFC Whale"), {}},
        {"a link", words, markWith(TextAttribute::Link, QStringLiteral("https://example.org"))},
        {"a keyword", words,
         markWith(TextAttribute::Keyword, Identifier::text(QUuid::createUuid()))},
        {"a tally", words, markWith(TextAttribute::TallyId, Identifier::text(QUuid::createUuid()))},
        {"a reminder anchor", words,
         markWith(TextAttribute::ReminderAnchor, Identifier::text(QUuid::createUuid()))},
        {"redacted text", words, markWith(TextAttribute::Blackout, qint64(1))},
    };
    for (const Case &c : cases) {
        KeywordFixture f(c.text);
        if (c.mark)
            c.mark(*f.view);
        const TextRange all{0, f.view->textLength()};
        EXPECT_FALSE(f.view->keywordPills().keywordCandidate(all)) << c.why;
        // The placeholder is passed to show that a refused selection doesn't fall back to
        // inserting it; an insertion would show up as an undo step.
        EXPECT_FALSE(f.view->keywordPills().makeKeyword(QStringLiteral("ignored"), all)) << c.why;
        EXPECT_FALSE(noteHistory(*f.view).canUndo()) << c.why;
        QMenu menu;
        // Fails only if items were added and one of them offers to make a keyword, so a menu with
        // other keyword items still passes.
        EXPECT_FALSE(f.view->keywordPills().addKeywordMenuItems(menu, all, true) &&
                     menuTitles(menu).join(u' ').contains(QStringLiteral("Make Keyword")))
            << c.why;
    }
    // A tab, unlike the bell above, is accepted and becomes a plain space in the term.
    KeywordFixture tab(QStringLiteral("Blue\tWhale"));
    EXPECT_EQ(tab.view->keywordPills().keywordCandidate({0, 10})->term,
              QStringLiteral("Blue Whale"));
}

TEST(KeywordPillsTest, TheMenuMakesAndRemovesKeywordsWhereTheCaretIsInside)
{
    KeywordFixture f(QStringLiteral("see Blue Whale now"));
    QMenu make;
    ASSERT_TRUE(f.view->keywordPills().addKeywordMenuItems(make, TextRange{4, 10}, true));
    // The selection is set to the range the menu was built for, so the item finds the same words
    // whether it goes by that range or by the selection.
    f.select(4, 10);
    menuItem(make, QStringLiteral("Make Keyword “Blue Whale”"))->trigger();
    ASSERT_EQ(f.keywords().size(), 1);
    const QUuid id = f.keywords()[0].id;
    // Closes the making as a step of its own, so that the single undo at the end takes back the
    // removal alone.
    endUndoStep();

    // Units 4 and 14 are the two ends of the pill. A caret there is beside the keyword and not in
    // it; 5 is the first place inside.
    for (const qsizetype edge : {qsizetype(4), qsizetype(14)}) {
        f.caret(edge);
        EXPECT_FALSE(f.view->keywordPills().keywordAtSelection(f.view->selectedRange())) << edge;
    }
    f.caret(5);
    std::unique_ptr<QMenu> remove(f.view->contextMenus().keywordContextMenu());
    ASSERT_TRUE(remove);
    EXPECT_EQ(menuTitles(*remove), (QStringList{"-", "Show Keyword in Graph", "Remove Keyword"}));
    menuItem(*remove, QStringLiteral("Remove Keyword"))->trigger();
    EXPECT_TRUE(f.keywords().isEmpty());
    EXPECT_EQ(noteHistory(*f.view).undoActionName(), QStringLiteral("Remove Keyword"));
    f.view->undo();
    // Undo brings back the old id, not just a new mark over the same words.
    EXPECT_EQ(f.keywords(), (QList<InlineKeywordRange>{{id, {4, 10}}}));
}

TEST(KeywordPillsTest, TypingInsideAPillStaysInItsRangeAndCutsItAtTheTermLimits)
{
    KeywordFixture f(QStringLiteral("one two three four five"));
    // Five words in 23 units: already at the word limit, so one more word is too many.
    const QUuid id = *f.view->keywordPills().makeKeyword(QString(), TextRange{0, 23});
    f.caret(4);
    // The typed x has no mark and splits the pill into two marked runs, {0, 4} and {5, 19}. Both
    // have the same id, so they are still read as one range of 24.
    f.type(QStringLiteral("x"));
    EXPECT_TRUE(f.keywordAt(4).isEmpty()) << "the attribute never spreads by typing";
    EXPECT_EQ(f.keywords(), (QList<InlineKeywordRange>{{id, {0, 24}}}));
    EXPECT_EQ(f.view->keywordPills().keywordTerm(id), QStringLiteral("one xtwo three four five"));

    // A sixth word: the part before the caret is a term of its own and stays a keyword.
    f.caret(14);
    // "one xtwo threes x four five" has six words. What stays is {0, 14}, "one xtwo three": the
    // typed letters have no mark, and with the marked run after them gone they are outside the
    // keyword.
    f.type(QStringLiteral("s x"));
    EXPECT_EQ(f.text(), QStringLiteral("one xtwo threes x four five"));
    EXPECT_EQ(f.keywords(), (QList<InlineKeywordRange>{{id, {0, 14}}}));

    // Past 48 characters with no valid term before the caret, the whole keyword goes.
    KeywordFixture g(QStringLiteral("-") + QString(47, u'a'));
    ASSERT_TRUE(g.view->keywordPills().makeKeyword(QString(), TextRange{0, 48}));
    g.caret(1);
    // This makes 49 characters. Only "-" stands before the caret, and punctuation alone is no
    // term, so there is nothing to keep.
    g.type(QStringLiteral("b"));
    EXPECT_TRUE(g.keywords().isEmpty());

    // The limit counts characters, not units: 47 accented letters of two units take one more.
    const QString accented = QStringLiteral("e\u0301").repeated(47);
    KeywordFixture h(accented);
    const std::optional<QUuid> accentedID =
        h.view->keywordPills().makeKeyword(QString(), TextRange{0, accented.size()});
    ASSERT_TRUE(accentedID);
    // The caret goes after the first letter's two units, not between the letter and its accent.
    // With the b the term has 48 characters in 95 units and is still allowed.
    h.caret(2);
    h.type(QStringLiteral("b"));
    EXPECT_EQ(h.keywords(), (QList<InlineKeywordRange>{{*accentedID, {0, accented.size() + 1}}}));
}

TEST(KeywordPillsTest, APillIsFoundWholeNearAnyOfItsCharactersHoweverManyUnitsTheyTake)
{
    const QString whales = QStringLiteral("🐋").repeated(40); // 40 characters, 80 units
    KeywordFixture f(QStringLiteral("x ") + whales + QStringLiteral(" y"));
    const QString id = Identifier::text(Identifier::make());
    // Setting the attribute directly keeps the rules for making a term out of this test.
    f.view->applyAttributeQuietly(TextRange{2, whales.size()}, TextAttribute::Keyword, id);
    // The whales fill units 2 to 81, so unit 80 is in the last one and the pill starts 78 units
    // earlier. A search that went back only 48 units would begin at 32 and return a shortened
    // range.
    const QList<InlineKeywordRange> near =
        f.view->keywordPills().inlineKeywordRangesAround(TextRange{80, 1});
    ASSERT_EQ(near.size(), 1);
    EXPECT_EQ(near[0].range, (TextRange{2, whales.size()}));
}

TEST(KeywordPillsTest, APlaceholderKeywordGrowsWithTypingUntilASpaceOrTheCaretLeaves)
{
    KeywordFixture f(QStringLiteral("go "));
    // An empty range has no words to mark, so the placeholder is inserted at 3 and marked instead.
    const QUuid id =
        *f.view->keywordPills().makeKeyword(QStringLiteral("keyword"), TextRange{3, 0});
    EXPECT_EQ(f.text(), QStringLiteral("go keyword"));
    EXPECT_EQ(f.keywords(), (QList<InlineKeywordRange>{{id, {3, 7}}}));
    EXPECT_EQ(f.view->selectedRange(), (TextRange{10, 0}));
    f.type(QStringLiteral("s"));
    EXPECT_EQ(f.keywords(), (QList<InlineKeywordRange>{{id, {3, 7}}})) << "no exception set";

    // The slash command's placeholder: typing over it continues the keyword.
    const QString idText = Identifier::text(id);
    f.view->setSelectedRangeQuietly(TextRange{3, 7});
    // Growth needs the exception to name this id. The typing format is given the same id, so that
    // the typed letters have a mark to carry.
    f.view->typingAttributes().keywordStampException = idText;
    QTextCharFormat typing = f.view->typingAttributes().format();
    TextFormats::set(typing, TextAttribute::Keyword, idText);
    f.view->typingAttributes().setSanitized(typing);
    // Four letters replace the seven selected ones. The s typed earlier has no mark, so it follows
    // the keyword as plain text.
    f.type(QStringLiteral("Orca"));
    EXPECT_EQ(f.text(), QStringLiteral("go Orcas"));
    EXPECT_EQ(f.keywords(), (QList<InlineKeywordRange>{{id, {3, 4}}}));
    // The space ends the growth and clears the exception; the x after it, at index 8, is therefore
    // plain.
    f.type(QStringLiteral(" x"));
    EXPECT_FALSE(f.view->typingAttributes().keywordStampException);
    EXPECT_TRUE(f.keywordAt(8).isEmpty());
    EXPECT_EQ(f.keywords(), (QList<InlineKeywordRange>{{id, {3, 4}}}));
}

TEST(KeywordPillsTest, PillsAreDrawnBehindTheWordsAndHitOnlyWhereUnredacted)
{
    KeywordFixture f(QStringLiteral("a Blue Whale   b"));
    f.view->setNotePaperColor(QColor(Qt::white));
    const QImage before = f.view->viewport()->grab().toImage();
    const QUuid id = *f.view->keywordPills().makeKeyword(QString(), TextRange{2, 10});
    // The range includes the three spaces after the words, which trimming must leave out; the
    // pill's edges are then measured from the words alone.
    const QList<QRectF> lines = f.view->textGeometry().trimmedLineRects(TextRange{2, 13});
    ASSERT_EQ(lines.size(), 1);
    const QList<QRectF> pills = f.view->keywordPills().keywordPillRects(TextRange{2, 10});
    ASSERT_EQ(pills.size(), 1);
    EXPECT_DOUBLE_EQ(pills[0].left(), lines[0].left() - 3);
    EXPECT_DOUBLE_EQ(pills[0].right(), lines[0].right() + 3);
    EXPECT_DOUBLE_EQ(pills[0].top(), lines[0].top() - 1);

    // Between the pill's edge and the first glyph only the pill shows.
    const QPoint edge(int(lines[0].left() - 2), int(lines[0].center().y()));
    f.view->viewport()->repaint();
    const QImage after = f.view->viewport()->grab().toImage();
    EXPECT_NE(after.pixel(edge), before.pixel(edge));

    // The pill reaches 3 to the left of the words, so a point 4 away is off the pill but still
    // hits. On the other side, 8 away is too far.
    EXPECT_EQ(
        f.view->keywordPills().keywordHit(QPointF(lines[0].left() - 4, lines[0].center().y()))->id,
        id)
        << "the hit area is wider than the pill";
    EXPECT_FALSE(
        f.view->keywordPills().keywordHit(QPointF(lines[0].right() + 8, lines[0].center().y())));
    // Only units 3 and 4 are redacted, yet the middle of the words no longer hits: one redacted
    // part puts the whole pill out of reach.
    f.view->applyAttributeQuietly(TextRange{3, 2}, TextAttribute::Blackout, qint64(1));
    EXPECT_FALSE(f.view->keywordPills().keywordHit(lines[0].center()));
    EXPECT_FALSE(f.view->keywordPills().keywordAtSelection(TextRange{2, 3}));
}

TEST(KeywordPillsTest, ACopyCarriesWholePillsAndAPasteMakesThemNewKeywords)
{
    KeywordFixture f(QStringLiteral("Blue Whale and Plan B"));
    const QUuid whale = *f.view->keywordPills().makeKeyword(QString(), TextRange{0, 10});
    const QUuid plan = *f.view->keywordPills().makeKeyword(QString(), TextRange{15, 6});
    // Starts inside "Blue Whale" and runs to the end of "Plan B", so one pill is cut and the other
    // is copied whole.
    f.select(5, 16);
    f.view->textClipboard().copyToClipboard();
    f.caret(f.view->textLength());
    f.view->pasteChain().pasteKeepingFormatting();
    EXPECT_EQ(f.text(), QStringLiteral("Blue Whale and Plan BWhale and Plan B"));
    const QList<InlineKeywordRange> keywords = f.keywords();
    ASSERT_EQ(keywords.size(), 3) << "the cut whale pill lost its mark in the copy";
    EXPECT_EQ(keywords[0].id, whale);
    EXPECT_EQ(keywords[1].id, plan);
    // The paste goes in at 21, and "Plan B" starts 10 units into the copied text, which gives 31.
    EXPECT_EQ(keywords[2].range, (TextRange{31, 6}));
    // With the old id, the original and the pasted words would count as one keyword.
    EXPECT_NE(keywords[2].id, plan);
}

TEST(KeywordPillsTest, ASplitPillIsStoredAsOneRecordAndLoadsBackOnlyWhereItStillFits)
{
    // Empty until the callback runs, which tells "never called" from "called with no keywords". It
    // is declared before the fixture whose callback refers to it, so it outlives that fixture.
    std::optional<QList<InlineKeyword>> stored;
    EditorFixture f(QStringLiteral("Blue Whale"), [&stored](RichTextEditor &value) {
        value.onInlineKeywordsChange = [&stored](const QList<InlineKeyword> &keywords) {
            stored = keywords;
        };
    });
    const QUuid id = *f.view()->keywordPills().makeKeyword(QString(), TextRange{0, 10});
    f.caret(4);
    f.type(QStringLiteral("x"));
    // The list is looked at only after the test's clock has moved on, which gives delayed work the
    // time to run.
    f.scheduler.advanceSeconds(1);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 1) << "one record per keyword, not per run";
    EXPECT_EQ(stored->first().id, id);
    EXPECT_EQ(stored->first().term, QStringLiteral("Bluex Whale"));
    EXPECT_EQ(stored->first().location, 0);
    EXPECT_EQ(stored->first().length, 11);

    const QUuid whale = QUuid::createUuid();
    const QUuid story = QUuid::createUuid();
    EditorFixture reloaded(QStringLiteral("The Whole story"), [&](RichTextEditor &value) {
        // Units 4 to 8 now read "Whole", so the record for "Whale" is dropped. "STORY" still fits
        // "story", as case doesn't matter.
        value.inlineKeywords = {InlineKeyword{whale, QStringLiteral("Whale"), 4, 5, Date(1)},
                                InlineKeyword{story, QStringLiteral("STORY"), 10, 5, Date(1)}};
    });
    EXPECT_EQ(reloaded.view()->keywordPills().inlineKeywordRanges(),
              (QList<InlineKeywordRange>{{story, {10, 5}}}));
}
