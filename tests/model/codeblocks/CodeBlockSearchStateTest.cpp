/*
 * Exercises the two layers of code block search: an index that turns blocks and a query into a
 * list of matches, and a state object that keeps a selection over that list. Blocks go in through
 * setSnippets, a query yields matches, and the selection is tracked by match ID, so it can survive
 * a new query. Arrow moves change the selection, and opening it emits pickRequested with the
 * match. The index tests fix the numbering and ranges on which those IDs rest.
 */
#include "model/codeblocks/CodeBlockSearchState.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Gives each block a fresh random ID, so two blocks with equal code still yield different match
// IDs.
CodeSnippet block(const QString &code, std::optional<QString> language = std::nullopt)
{
    CodeSnippet snippet;
    snippet.id = QUuid::createUuid();
    snippet.code = code;
    snippet.language = std::move(language);
    return snippet;
}

} // namespace

TEST(CodeBlockSearchIndexTest, ListsTheFirstHitOfEachLineByBlockAndLine)
{
    // The three blocks mix CR LF, LF and U+2028 breaks. The middle one has no hit, which shows
    // that it adds no row but still counts in the block numbering.
    const QList<CodeSnippet> blocks = {
        block(QStringLiteral("let x = 1\r\nx = x + 1\nnone\n"), QStringLiteral("Swift")),
        block(QStringLiteral("nothing here")),
        block(QStringLiteral("a\u2028    X = 2")),
    };
    CodeBlockSearchIndex index;
    index.setSnippets(blocks);
    const CodeBlockSearchMatches matches = index.matches(QStringLiteral("x"));
    ASSERT_EQ(matches.size(), 3);

    // Block and line numbers start at 1, while the ranges are zero-based offsets.
    EXPECT_EQ(matches[0].snippetIndex, 1);
    EXPECT_EQ(matches[0].language, QStringLiteral("Swift"));
    EXPECT_EQ(matches[0].lineNumber, 1);
    EXPECT_EQ(matches[0].line, QStringLiteral("let x = 1"));
    EXPECT_EQ(matches[0].matchRangeInLine, (TextRange{4, 1}));

    EXPECT_EQ(matches[1].lineNumber, 2);
    EXPECT_EQ(matches[1].line, QStringLiteral("x = x + 1"));
    EXPECT_EQ(matches[1].matchRangeInSnippet, (TextRange{11, 1}));

    EXPECT_EQ(matches[2].snippetIndex, 3);
    EXPECT_EQ(matches[2].lineNumber, 2);
    EXPECT_EQ(matches[2].matchRangeInLine, (TextRange{4, 1}));
    EXPECT_EQ(matches[2].matchRangeInSnippet, (TextRange{6, 1}));
    EXPECT_EQ(matches[2].id, blocks[2].id.toString(QUuid::WithoutBraces).toUpper() +
                                 QStringLiteral(":2:4"));

    EXPECT_TRUE(index.matches(QStringLiteral("1\nx")).isEmpty());
    // A query of nothing but whitespace finds nothing, rather than matching every blank.
    EXPECT_TRUE(index.matches(QStringLiteral(" \n ")).isEmpty());
}

TEST(CodeBlockSearchIndexTest, FollowsChangedCode)
{
    CodeSnippet snippet = block(QStringLiteral("alpha"));
    CodeBlockSearchIndex index;
    index.setSnippets({snippet});
    ASSERT_EQ(index.matches(QStringLiteral("alp")).size(), 1);
    snippet.code = QStringLiteral("beta");
    // Setting the snippets again under the same ID must drop the text indexed before, or the old
    // hit would still be found.
    index.setSnippets({snippet});
    EXPECT_TRUE(index.matches(QStringLiteral("alp")).isEmpty());
    EXPECT_EQ(index.matches(QStringLiteral("BET")).size(), 1);
}

TEST(CodeBlockSearchIndexTest, PlacesHitsAfterCharactersThatFoldLongerAndOutlivesItsBlocks)
{
    // "é" composed folds to two units: every later position must still map back exactly.
    const CodeSnippet snippet = block(QStringLiteral("caf\u00e9 x\nCAFE\u0301 x\n\u00e9\u00e9 x"));
    CodeBlockSearchIndex index;
    index.setSnippets({snippet});
    const CodeBlockSearchMatches matches = index.matches(QStringLiteral("X"));
    ASSERT_EQ(matches.size(), 3);
    EXPECT_EQ(matches[0].matchRangeInSnippet, (TextRange{5, 1}));
    // The decomposed é takes two units in the source, E at 10 and its accent at 11, so x lies at
    // 13 and not at 12.
    EXPECT_EQ(matches[1].matchRangeInSnippet, (TextRange{13, 1}));
    EXPECT_EQ(matches[2].matchRangeInSnippet, (TextRange{18, 1}));
    EXPECT_EQ(matches[2].matchRangeInLine, (TextRange{3, 1}));
    EXPECT_EQ(index.matches(QStringLiteral("caf\u00c9")).size(), 2);

    EXPECT_EQ(matches.indexOf(matches.id(2)), 2);
    EXPECT_EQ(matches.indexOf(matches.id(2).chopped(1) + u'9'), std::nullopt) << "other column";
    // A line and column without the block's ID in front name no match.
    EXPECT_EQ(matches.indexOf(QStringLiteral("3:3")), std::nullopt);

    // The index moves on to another block while the earlier result is still held; that result must
    // go on answering from the blocks it was made from.
    index.setSnippets({block(QStringLiteral("other"))});
    EXPECT_EQ(matches.at(2).line, QStringLiteral("\u00e9\u00e9 x")) << "made from the blocks searched";
    EXPECT_EQ(matches.at(2).snippetID, snippet.id);
}

TEST(CodeBlockSearchStateTest, SelectionFollowsTheQueryAndTheBlocks)
{
    CodeBlockSearchState state;
    const CodeSnippet first = block(QStringLiteral("foo\nfood\nfoot"));
    const CodeSnippet second = block(QStringLiteral("food"));
    state.setSnippets({first, second});
    EXPECT_FALSE(state.selectedID());

    state.setQuery(QStringLiteral("foo"));
    ASSERT_EQ(state.matches().size(), 4);
    EXPECT_EQ(state.selectedIndex(), 0);
    state.setSelectedID(state.matches()[1].id);
    state.setQuery(QStringLiteral("food"));
    EXPECT_EQ(state.selectedIndex(), 0) << "the selected hit is still found";
    EXPECT_EQ(state.selectedID(), state.matches()[0].id);
    state.setSelectedID(state.matches()[1].id);
    // Only the first block's hit remains, so the selection falls back to the first row instead of
    // keeping an ID that is no longer listed.
    state.setSnippets({first});
    EXPECT_EQ(state.selectedIndex(), 0) << "the selected block is gone";

    state.setQuery(QStringLiteral("   "));
    EXPECT_TRUE(state.matches().isEmpty());
    EXPECT_FALSE(state.selectedID());
}

TEST(CodeBlockSearchStateTest, ArrowsAndReturnActOnTheList)
{
    CodeBlockSearchState state;
    QSignalSpy picked(&state, &CodeBlockSearchState::pickRequested);
    state.setSnippets({block(QStringLiteral("a1\na2\na3"))});
    state.openSelection();
    state.moveSelection(1);
    EXPECT_EQ(picked.size(), 0) << "no matches, nothing to open";
    EXPECT_FALSE(state.selectedID());

    state.setQuery(QStringLiteral("a"));
    // A new query selects its first match by itself, so the selection is cleared here to reach the
    // case with none selected.
    state.setSelectedID(std::nullopt);
    state.moveSelection(-1);
    EXPECT_EQ(state.selectedIndex(), 0) << "Up with none selected";
    // From row 0 the three moves go to 1, then 2, then stay at 2; there is no wrap to the top.
    state.moveSelection(1);
    state.moveSelection(1);
    state.moveSelection(1);
    EXPECT_EQ(state.selectedIndex(), 2) << "Down stops at the last";

    state.setSelectedID(std::nullopt);
    // With matches listed but none selected, opening takes the first match.
    state.openSelection();
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0][0].value<CodeBlockSearchMatch>().lineNumber, 1);
    state.setSelectedID(state.matches()[2].id);
    state.openSelection();
    EXPECT_EQ(picked[1][0].value<CodeBlockSearchMatch>().lineNumber, 3);
}
