/*
 * Checks changes of text size and font made through NoteFormatting, on one note that is open in an
 * editor and one that is closed. A committed change must reach the stored record and, for the open
 * note, its undo history, while a preview may touch only the text view.
 */
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/note/FontRun.h"
#include "windows/notes/NoteFormatting.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <cmath>
#include <limits>

namespace {

class NoteFontsTest : public WindowsFixture
{
protected:
    // The notes are seeded before the desktop starts, so the open one has a window to take the
    // text view from. The view is checked before its history is fetched through it.
    void SetUp() override
    {
        WindowsFixture::SetUp();
        // Covers the first four characters, "some", so the tests can tell whether a change of the
        // note's font keeps or drops fonts set on parts of the text.
        styled.fontRuns = {FontRun{0, 4, NoteFontChoice::forPreset(NoteFontStyle::Monospaced), {}}};
        seedNotes({styled, closed});
        startDesktop();
        textView = asTextView(noteWindowTextView(desktop->window(styled.id)));
        ASSERT_NE(textView, nullptr);
        history = noteUndo(*textView);
    }

    NoteRecord styled = note(QStringLiteral("some text"), {100, 200, 300, 400});
    NoteRecord closed = note(QStringLiteral("closed"), {500, 200, 300, 400}, false);
    MirvoTextView *textView = nullptr;
    NoteUndo *history = nullptr;
};

TEST_F(NoteFontsTest, CommittedSizesAreClampedAndUndoneInTheNote)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // Sizes are held between 8 and 50: 60 becomes 50, 3 becomes 8 and 24 passes unchanged. Values
    // that are not finite give 18, so infinity does not end up at the upper bound.
    const struct
    {
        double requested;
        double stored;
    } cases[] = {{60, 50}, {3, 8}, {24, 24}, {infinity, 18}, {-infinity, 18}, {std::nan(""), 18}};
    for (const auto &test : cases) {
        desktop->room<NoteFormatting>().setTextSize(closed.id, test.requested);
        EXPECT_EQ(stored(closed.id).fontSize, test.stored) << test.requested;
    }

    desktop->room<NoteFormatting>().setTextSize(styled.id, 30);
    EXPECT_EQ(stored(styled.id).fontSize, 30);
    EXPECT_EQ(history->undoActionName(), u"Change Text Size"_qs);
    const int steps = history->stepCount();
    desktop->room<NoteFormatting>().setTextSize(styled.id, 30);
    EXPECT_EQ(history->stepCount(), steps) << "the current size registers nothing";
    // One step leads back from 30 to 18, which also shows that the repeated call added none.
    history->undo();
    EXPECT_EQ(stored(styled.id).fontSize, 18);
    history->redo();
    EXPECT_EQ(stored(styled.id).fontSize, 30);
}

TEST_F(NoteFontsTest, APreviewChangesTheOpenTextOnly)
{
    const int steps = history->stepCount();
    desktop->room<NoteFormatting>().previewTextSize(styled.id, 40);
    EXPECT_EQ(noteBaseFontSize(*textView), 40);
    // A preview is clamped like a committed size: 99 shows as 50, while the record keeps 18.
    desktop->room<NoteFormatting>().previewTextSize(styled.id, 99);
    EXPECT_EQ(noteBaseFontSize(*textView), 50);
    EXPECT_EQ(stored(styled.id).fontSize, 18);
    EXPECT_EQ(history->stepCount(), steps);
}

TEST_F(NoteFontsTest, ANewFontDropsTheRunFontsUntilUndone)
{
    const NoteFontChoice serif = NoteFontChoice::forPreset(NoteFontStyle::Serif);
    const int steps = history->stepCount();
    // Choosing the current font must not count as a change, or it would wipe the fonts of single
    // runs for nothing.
    desktop->room<NoteFormatting>().changeFont(styled.id, NoteFontChoice::systemDefault());
    EXPECT_EQ(stored(styled.id).fontRuns, styled.fontRuns) << "the font it already has";
    EXPECT_EQ(history->stepCount(), steps);

    desktop->room<NoteFormatting>().changeFont(styled.id, serif);
    EXPECT_EQ(stored(styled.id).fontChoice, serif);
    EXPECT_EQ(stored(styled.id).fontStyle, NoteFontStyle::Serif);
    EXPECT_TRUE(stored(styled.id).fontRuns.isEmpty());
    EXPECT_EQ(history->undoActionName(), u"Change Font"_qs);

    // The note's font and the dropped run fonts come back together in a single step.
    history->undo();
    EXPECT_EQ(stored(styled.id).fontChoice, NoteFontChoice::systemDefault());
    EXPECT_EQ(stored(styled.id).fontRuns, styled.fontRuns);
    EXPECT_EQ(history->redoActionName(), u"Change Font"_qs);
    history->redo();
    EXPECT_EQ(stored(styled.id).fontChoice, serif);
    EXPECT_TRUE(stored(styled.id).fontRuns.isEmpty());

    // Without an open editor the record changes and nothing is registered.
    desktop->room<NoteFormatting>().changeFont(closed.id, serif);
    EXPECT_EQ(stored(closed.id).fontChoice, serif);
}

} // namespace
