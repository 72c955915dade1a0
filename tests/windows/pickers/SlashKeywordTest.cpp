#include "WindowsFixture.h"
#include "editor/inline/KeywordPills.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/RememberedSelection.h"
#include "windows/slash/SlashCommands.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtTest/QTest>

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
        auto *text = qobject_cast<MirvoTextView *>(noteWindowTextView(windows.window(edited.id)));
        text->setFocus();
        return *text;
    }
    static QStringList terms(const MirvoTextView &text)
    {
        QStringList found;
        for (const InlineKeywordRange &pill : text.keywordPills().inlineKeywordRanges())
            found << text.string(pill.range);
        return found;
    }

    NoteRecord edited;
};

} // namespace

TEST_F(SlashKeywordTest, TheWordAtTheCaretOrTheSelectionBecomesAPill)
{
    MirvoTextView &text = start(u"ship the beta-release today"_s);
    text.setSelectedRange({12, 0});
    desktop->room<SlashCommands>().insertKeywordFromSlash(edited.id);
    EXPECT_EQ(terms(text), QStringList{u"beta-release"_s});

    text.setSelectedRange({0, 5}); // "ship " trims to "ship"
    desktop->room<SlashCommands>().insertKeywordFromSlash(edited.id);
    EXPECT_EQ(terms(text), (QStringList{u"ship"_s, u"beta-release"_s}));
    EXPECT_EQ(text.string(), u"ship the beta-release today"_s);
}

TEST_F(SlashKeywordTest, WithoutAWordAPlaceholderPillIsSelectedAndTypingReplacesIt)
{
    MirvoTextView &text = start(u"tag: "_s);
    text.setSelectedRange({5, 0});
    desktop->room<SlashCommands>().insertKeywordFromSlash(edited.id);
    EXPECT_EQ(text.string(), u"tag: keyword"_s);
    EXPECT_EQ(text.selectedRange(), (TextRange{5, 7}));
    EXPECT_EQ(text.rememberedSelection().preserved(), (TextRange{5, 7}));
    ASSERT_EQ(terms(text), QStringList{u"keyword"_s});

    QTest::keyClicks(&text, u"urgent"_s);
    EXPECT_EQ(text.string(), u"tag: urgent"_s);
    EXPECT_EQ(terms(text), QStringList{u"urgent"_s}) << "the typing stays the same keyword";
}
