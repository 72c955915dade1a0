/*
 * Runs the format commands of NoteContextPopovers against a real note window and checks the
 * results in two places. Opacity commits are read back from the stored note straight away. Text
 * commands change the window's text view, and only once the manual scheduler has run what is due.
 */
#include "WindowsFixture.h"
#include "editor/formatting/HeadingRules.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <cmath>

namespace {

class PopoverFormatCommandsTest : public WindowsFixture
{
protected:
    // The note is seeded before the desktop starts, so that its window can be looked up by id. If
    // no such text view is found, the failed assertion ends the set-up and the test body does not
    // run.
    void SetUp() override
    {
        WindowsFixture::SetUp();
        seedNotes({shown});
        startDesktop();
        textView = qobject_cast<MirvoTextView *>(noteWindowTextView(desktop->window(shown.id)));
        ASSERT_NE(textView, nullptr);
    }

    // "abc" takes indexes 0 to 2, the line break 3 and "def" 4 to 6, so the tests probe index 1
    // for the first line and 5 for the second.
    NoteRecord shown = note(QStringLiteral("abc\ndef"), {100, 200, 300, 400});
    MirvoTextView *textView = nullptr;
};

} // namespace

TEST_F(PopoverFormatCommandsTest, OpacityCommitsAreClampedAndANaNStoresOne)
{
    // Unlinked first, so that note and text opacity can be told apart below.
    desktop->room<NoteContextPopovers>().setTextOpacityLinked(shown.id, false);
    // Commits are held between 0.1 and 1: 0.02 is raised to 0.1 and 3 is lowered to 1. NaN becomes
    // 1.
    const struct
    {
        double committed;
        double stored;
    } cases[] = {{0.73, 0.73}, {0.02, 0.1}, {3, 1}, {std::nan(""), 1}};
    for (const auto &c : cases) {
        desktop->room<NoteContextPopovers>().commitTextOpacity(shown.id, c.committed);
        EXPECT_EQ(stored(shown.id).textOpacity, c.stored) << c.committed;
    }
    desktop->room<NoteContextPopovers>().commitNoteOpacity(shown.id, 0.6);
    EXPECT_EQ(stored(shown.id).opacity, 0.6);
    EXPECT_EQ(stored(shown.id).textOpacity, 1) << "unlinked";

    desktop->room<NoteContextPopovers>().setTextOpacityLinked(shown.id, true);
    EXPECT_EQ(stored(shown.id).textOpacity, 0.6) << "the link snaps the text to the note";
    // While linked, one commit sets both values, and the NaN fallback of 1 reaches the text too.
    desktop->room<NoteContextPopovers>().commitNoteOpacity(shown.id, std::nan(""));
    EXPECT_EQ(stored(shown.id).opacity, 1);
    EXPECT_EQ(stored(shown.id).textOpacity, 1);
}

TEST_F(PopoverFormatCommandsTest, TextCommandsActOnTheTargetOnTheNextTurn)
{
    textView->setSelectedRange(TextRange{0, 3});
    // Both commands are queued in the same turn, and one runDue carries out the two of them.
    desktop->room<NoteContextPopovers>().applyNoteSelectionSize(shown.id, 30);
    desktop->room<NoteContextPopovers>().toggleNoteTextStyle(shown.id,
                                                             NotePopoverHost::TextStyle::underline);
    const auto formatAt = [this](qsizetype index) {
        return TextFormats::formatAt(*textView->document(), index);
    };
    EXPECT_FALSE(TextFormats::has(formatAt(1), TextAttribute::UnderlineStyle))
        << "not before the next turn";
    scheduler.runDue();
    EXPECT_TRUE(TextFormats::has(formatAt(1), TextAttribute::UnderlineStyle));
    EXPECT_EQ(TextFormats::pointSize(formatAt(1), textView->baseFontSize()), 30);
    // The second line was outside the selection and must stay as it was.
    EXPECT_FALSE(TextFormats::has(formatAt(5), TextAttribute::UnderlineStyle));

    textView->setSelectedRange(TextRange{4, 3});
    desktop->room<NoteContextPopovers>().applyNoteHeading(shown.id, 2);
    scheduler.runDue();
    EXPECT_EQ(textView->headingRules().headingLevelAt(5), 2);
    EXPECT_EQ(desktop->room<NoteContextPopovers>().noteHeadingState(shown.id)->level, 2);
    EXPECT_EQ(desktop->room<NoteContextPopovers>().noteHeadingState(QUuid::createUuid()),
              std::nullopt)
        << "no window";
}
