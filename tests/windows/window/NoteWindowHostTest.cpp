/*
 * Checks how a widget finds the host of the note window it lies in, and when that host leads on to
 * a note. Outside a note window, or from a null widget, there is no host; inside one the host is
 * found, but the note also needs the window to have both a note and a manager. The one test goes
 * through these states in order and ends by clearing the manager of a live window.
 */
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/host/HostedNote.h"
#include "editor/host/NoteWindowHost.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/title/NoteTitleStrip.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QTextEdit>

class NoteWindowHostTest : public WindowsFixture
{};

TEST_F(NoteWindowHostTest, AViewReachesItsNoteOnlyInANoteWindowWithANoteAndAManager)
{
    QWidget loose;
    auto *outside = new QWidget(&loose);
    EXPECT_EQ(NoteWindowHost::of(outside), nullptr);
    EXPECT_EQ(NoteWindowHost::of(nullptr), nullptr);
    EXPECT_FALSE(HostedNote::of(outside));

    NoteWindow bare({100, 100, 300, 200});
    auto *inside = new QWidget(&bare);
    EXPECT_EQ(NoteWindowHost::of(inside), &bare.host());
    EXPECT_FALSE(HostedNote::of(inside)) << "a window before its note";

    NoteRecord record = note(QStringLiteral("hosted"), {100, 200, 300, 400});
    record.reminders = {NoteReminder{QUuid::createUuid()}};
    seedNotes({record});
    TestDesktop &windows = startDesktop();
    NoteWindow &window = *windows.window(record.id);
    auto *text = asNoteTextView(window.textView());
    ASSERT_NE(text, nullptr);
    const auto hosted = HostedNote::of(&textEditOf(*text));
    ASSERT_TRUE(hosted);
    EXPECT_EQ(&hosted->host, &window.host());
    EXPECT_EQ(&hosted->services, &windows.services());
    EXPECT_EQ(hosted->id, record.id);
    // An absent list is read as an empty one, so a failed lookup shows up as 0 against 1.
    EXPECT_EQ(remindersOfNote(*text).value_or(QList<NoteReminder>()).size(), 1);

    // Without its manager the window still hosts the view, whose note lookups then find none.
    window.windowManager.clear();
    EXPECT_EQ(NoteWindowHost::of(&textEditOf(*text)), &window.host());
    EXPECT_FALSE(HostedNote::of(&textEditOf(*text)));
    EXPECT_FALSE(remindersOfNote(*text));
    EXPECT_FALSE(NoteTitleStrip::of(*text).hasPendingTitleCommit());
}
