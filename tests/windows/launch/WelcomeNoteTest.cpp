/*
 * Covers the note that greets a new user: where it stands, its text colour, when a launch makes
 * it, and how it is emptied again while the user has not changed its text. The fixture builds a
 * desktop without starting it, so that preferences can be set before the launch reads them;
 * start() then makes the note and keeps its id in onboardingWelcomeNoteID. Clearing uses that id
 * and works on the open text view or, if the note has no window, on the stored record.
 */
#include "NoteTextViewDriver.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/FloatingTextBox.h"
#include "windows/launch/WelcomeNote.h"
#include "windows/launch/WelcomeNoteText.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/services/PreferenceAssignment.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

// With y growing upwards the top edge is 25 + 875 = 900, so the frame starts at y = 900 - 24 - 480
// = 396 and x = 0 + 24.
TEST(WelcomeNoteText, StandsTwentyFourPointsInFromTheTopLeftOfTheVisibleFrame)
{
    EXPECT_EQ(WelcomeNoteText::frame(Rect(0, 25, 1440, 875), Size{330, 480}),
              Rect(24, 396, 330, 480));
}

TEST(WelcomeNoteText, TextColourFollowsTheNoteAndTheTheme)
{
    NoteRecord yellow;
    yellow.color = StickyColor::Yellow;
    EXPECT_EQ(WelcomeNoteText::noteTextHex(yellow, false), u"6B5A14");
    EXPECT_EQ(WelcomeNoteText::noteTextHex(yellow, true), u"DCC968");
    NoteRecord ownInk = yellow;
    ownInk.customTextColorHex = u"112233"_s;
    // The note's own ink wins over the theme: the dark theme would otherwise give DCC968.
    EXPECT_EQ(WelcomeNoteText::noteTextHex(ownInk, true), u"112233");

    const Rgb grey{0.5, 0.5, 0.5, 1};
    EXPECT_EQ(WelcomeNoteText::parsedTextColor(u"#6B5A14"), Rgb::fromBytes(0x6B, 0x5A, 0x14));
    // Five digits, seven digits, a character that is not hexadecimal and an empty string all fall
    // back to mid grey; a leading # is accepted, as the line above shows.
    for (const QString &bad : {u"6B5A1"_s, u"6B5A14F"_s, u"6B5AZ4"_s, QString()})
        EXPECT_EQ(WelcomeNoteText::parsedTextColor(bad), grey) << bad.toStdString();
}

class WelcomeNoteTest : public WindowsFixture
{
protected:
    TestDesktop &startFirstLaunch()
    {
        // Set before startDesktop, which builds the shell this hook adjusts.
        adjustShell = [](TestShell &shell) {
            shell.launch.makesWelcomeNote = true;
        };
        TestDesktop &windows = startDesktop(false);
        AppPreferences preferences = store->preferences();
        // Without a chosen theme the launch would treat the note as deferred and veil its window.
        preferences.hasChosenDefaultTheme = true;
        store->setPreferences(preferences);
        return windows;
    }

    // The started launch's welcome note, open; its text view.
    MirvoTextView *openWelcome()
    {
        // Needs startFirstLaunch to have run and the store to be empty; otherwise no welcome note
        // is made and the id read next has no value.
        desktop->start();
        const QUuid welcome = *desktop->room<WelcomeNote>().onboardingWelcomeNoteID;
        // Opens the window directly instead of waiting for the scheduled turn that would do it.
        desktop->openNoteWindow(welcome, false, false, false);
        return desktop->noteTextView(welcome);
    }
};

TEST_F(WelcomeNoteTest, AnEmptyStoreGetsTheNoteEvenWithTheFlagSet)
{
    TestDesktop &windows = startFirstLaunch();
    // The flag is already set before the start, so the empty store alone is what calls for the
    // note.
    ASSERT_TRUE(store->preferences().hasShownWelcomeNote);
    windows.start();

    ASSERT_EQ(store->notes().size(), 1);
    const NoteRecord welcome = store->notes().first();
    EXPECT_EQ(welcome.title, u"Welcome");
    EXPECT_EQ(welcome.text, u"Welcome to Mirvo.");
    EXPECT_TRUE(welcome.richTextDataV2.has_value());
    EXPECT_TRUE(WelcomeNote::isUntouchedWelcomeNote(welcome));
    EXPECT_EQ(windows.room<WelcomeNote>().onboardingWelcomeNoteID, welcome.id);
}

TEST_F(WelcomeNoteTest, NotesPresentMakeNoneAndMarkTheFlag)
{
    // The note is closed, yet it is enough to count as existing notes.
    seedNotes({note(u"kept"_s, {100, 100, 300, 300}, false)});
    TestDesktop &windows = startFirstLaunch();
    // Cleared first so that the launch can be seen to set it.
    assignPreference(*store, &AppPreferences::hasShownWelcomeNote, false);
    windows.start();
    EXPECT_EQ(store->notes().size(), 1);
    EXPECT_TRUE(store->preferences().hasShownWelcomeNote);
}

TEST_F(WelcomeNoteTest, AnyChangeTheUserMadeCountsAsTouched)
{
    TestDesktop &windows = startFirstLaunch();
    windows.start();
    const NoteRecord welcome = store->notes().first();
    const std::function<void(NoteRecord &)> changes[] = {
        [](NoteRecord &n) { n.isPinned = true; },
        [](NoteRecord &n) { n.folderIDs.insert(Identifier::make()); },
        [](NoteRecord &n) { n.reminders.append(NoteReminder{}); },
        [](NoteRecord &n) { n.color = StickyColor::Blue; },
        [](NoteRecord &n) { n.customColorHex = u"FFFFFF"_s; },
        [](NoteRecord &n) { n.floatingTextBoxes.append(FloatingTextBox{}); },
        [](NoteRecord &n) { n.title = u"Mine"_s; },
        [](NoteRecord &n) { n.text = u"Welcome to Mirvo!"_s; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // Starts again from the unchanged note, so each change has to count by itself.
        NoteRecord changed = welcome;
        changes[i](changed);
        EXPECT_FALSE(WelcomeNote::isUntouchedWelcomeNote(changed)) << i;
    }
}

TEST_F(WelcomeNoteTest, ClearingEmptiesAnOpenUntouchedNoteAndItsTitle)
{
    TestDesktop &windows = startFirstLaunch();
    // Both defaults are set before the window opens, and clearing must later bring them back at
    // the caret.
    assignPreference(*store, &AppPreferences::defaultBold, true);
    assignPreference(*store, &AppPreferences::defaultUnderline, true);
    MirvoTextView *text = openWelcome();
    ASSERT_NE(text, nullptr);
    const QUuid welcome = *windows.room<WelcomeNote>().onboardingWelcomeNoteID;
    ASSERT_EQ(noteText(*text), u"Welcome to Mirvo.");

    windows.room<WelcomeNote>().clearUntouchedWelcomeNote();
    scheduler.runDue();
    letTheUndoStepClose();
    EXPECT_TRUE(noteText(*text).isEmpty());
    EXPECT_EQ(selectedRange(*text), (TextRange{0, 0}));
    // The caret starts with the user's own defaults, not the greeting's bold heading.
    EXPECT_EQ(TypingAttributes::of(*text).format().fontWeight(), QFont::Bold);
    // Bold alone would prove little, as the greeting's heading is bold too; the underline can come
    // only from the user's defaults.
    EXPECT_TRUE(TypingAttributes::of(*text).format().fontUnderline());
    EXPECT_FALSE(TypingAttributes::of(*text).format().fontItalic());
    EXPECT_TRUE(stored(welcome).text.isEmpty());
    EXPECT_TRUE(stored(welcome).title.isEmpty());
    // The id is forgotten after clearing.
    EXPECT_FALSE(windows.room<WelcomeNote>().onboardingWelcomeNoteID);
}

TEST_F(WelcomeNoteTest, ClearingAClosedNoteEmptiesTheRecordAndKeepsAnotherTitle)
{
    TestDesktop &windows = startFirstLaunch();
    windows.start();
    const QUuid welcome = *windows.room<WelcomeNote>().onboardingWelcomeNoteID;
    // The scheduler has not run, so the note has no window. A changed title does not stop the
    // clearing, which empties the text and leaves the user's title in place.
    store->updateNote(welcome, true, [](NoteRecord &n) { n.title = u"Mine"_s; });

    windows.room<WelcomeNote>().clearUntouchedWelcomeNote();
    const NoteRecord cleared = stored(welcome);
    EXPECT_TRUE(cleared.text.isEmpty());
    // The formatted copy goes with the plain text, so the greeting does not survive in either
    // form.
    EXPECT_FALSE(cleared.richTextDataV2.has_value());
    EXPECT_EQ(cleared.title, u"Mine");
}

TEST_F(WelcomeNoteTest, ClearingLeavesTypedTextAlone)
{
    TestDesktop &windows = startFirstLaunch();
    MirvoTextView *text = openWelcome();
    ASSERT_NE(text, nullptr);
    const QUuid welcome = *windows.room<WelcomeNote>().onboardingWelcomeNoteID;
    QTextCursor end(textEditOf(*text).document());
    end.movePosition(QTextCursor::End);
    // The store still holds the bare greeting, so clearing has to look at the text in the open
    // view to notice the addition.
    end.insertText(u" Hello"_s); // typed, not yet saved

    windows.room<WelcomeNote>().clearUntouchedWelcomeNote();
    EXPECT_EQ(noteText(*text), u"Welcome to Mirvo. Hello");
    EXPECT_EQ(stored(welcome).title, u"Welcome");
    windows.room<WelcomeNote>().clearUntouchedWelcomeNote(); // once only
    EXPECT_EQ(noteText(*text), u"Welcome to Mirvo. Hello");
}
