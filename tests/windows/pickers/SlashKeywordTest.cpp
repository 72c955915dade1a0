/*
 * Checks how the slash command turns text of a note into a keyword pill. Each test opens a
 * one-note desktop through start, places the selection, calls insertKeywordFromSlash with the
 * note's id and reads the result back from the text view with terms and noteText. start has to run
 * first, because it fills edited, whose id the command needs.
 */
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/inline/KeywordPills.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/reach/TextViewKeywordPills.h"
#include "editor/textview/reach/TextViewRememberedSelection.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "windows/slash/SlashCommands.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtTest/QTest>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace {

class SlashKeywordTest : public WindowsFixture
{
protected:
    MirvoTextView &start(const QString &body)
    {
        edited = note(body, {100, 200, 330, 480});
        seedNotes({edited});
        TestDesktop &windows = startDesktop();
        auto *text = asTextView(noteWindowTextView(windows.window(edited.id)));
        textEditOf(*text).setFocus();
        return *text;
    }
    static QStringList terms(const MirvoTextView &text)
    {
        QStringList found;
        for (const InlineKeywordRange &pill : keywordPills(text).inlineKeywordRanges())
            found << noteText(text, pill.range);
        return found;
    }

    NoteRecord edited;
};

} // namespace

TEST_F(SlashKeywordTest, TheWordAtTheCaretOrTheSelectionBecomesAPill)
{
    MirvoTextView &text = start(u"ship the beta-release today"_s);
    // Offset 12 lies inside "beta-release", which covers 9 to 20, so the word has to be found in
    // both directions from the caret and the hyphen must not end it.
    setSelectedRange(text, {12, 0});
    desktop->room<SlashCommands>().insertKeywordFromSlash(edited.id);
    EXPECT_EQ(terms(text), QStringList{u"beta-release"_s});

    setSelectedRange(text, {0, 5}); // "ship " trims to "ship"
    desktop->room<SlashCommands>().insertKeywordFromSlash(edited.id);
    // The pills are listed in text order here, although "ship" was made second.
    EXPECT_EQ(terms(text), (QStringList{u"ship"_s, u"beta-release"_s}));
    EXPECT_EQ(noteText(text), u"ship the beta-release today"_s);
}

TEST_F(SlashKeywordTest, WithoutAWordAPlaceholderPillIsSelectedAndTypingReplacesIt)
{
    MirvoTextView &text = start(u"tag: "_s);
    setSelectedRange(text, {5, 0});
    desktop->room<SlashCommands>().insertKeywordFromSlash(edited.id);
    EXPECT_EQ(noteText(text), u"tag: keyword"_s);
    // The placeholder starts at the old caret, 5, and is 7 characters long: a range is a start and
    // a length, not a start and an end.
    EXPECT_EQ(selectedRange(text), (TextRange{5, 7}));
    EXPECT_EQ(rememberedSelection(text).preserved(), (TextRange{5, 7}));
    ASSERT_EQ(terms(text), QStringList{u"keyword"_s});

    // The first letter replaces the selected placeholder, and the other five have to extend the
    // same pill.
    QTest::keyClicks(&textEditOf(text), u"urgent"_s);
    EXPECT_EQ(noteText(text), u"tag: urgent"_s);
    EXPECT_EQ(terms(text), QStringList{u"urgent"_s}) << "the typing stays the same keyword";
}
