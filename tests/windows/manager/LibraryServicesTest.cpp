/*
 * Checks the services the library asks of the window manager: reminders, showing and placing note
 * windows, deleted notes and folders. The fixture seeds the notes, prepares a hook that gives the
 * shell a store for deleted notes, starts the desktop and hands back the services. A test then
 * calls them and reads the outcome from the note store, the open windows, the deleted entries or
 * the saved file. The fixture owns the store for deleted notes and has to keep it alive until the
 * desktop is torn down.
 */
#include "NoteTextViewDriver.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "platform/desktop/ScreenSpace.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "windows/jots/JotRouting.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/notes/NoteDeletion.h"
#include "windows/services/library/NotesForLibrary.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtWidgets/QTextEdit>
#include <QtWidgets/QWidget>

using namespace Qt::StringLiterals;

namespace {

class LibraryServicesTest : public WindowsFixture
{
protected:
    LibraryServices &startLibraryServices(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        // The hook must be in place before the desktop starts, as it fills in the shell used for
        // that start. The shell receives a bare pointer, while ownership stays with the fixture.
        adjustShell = [this](TestShell &shell) {
            recentlyDeleted = std::make_unique<RecentlyDeletedStore>(*store, scheduler);
            shell.deletion.recentlyDeleted = recentlyDeleted.get();
        };
        return startDesktop().room<NotesForLibrary>();
    }

    void TearDown() override
    {
        // The shell has only a bare pointer to the deleted notes' store, so the base teardown
        // comes first and the store is freed after it.
        WindowsFixture::TearDown();
        recentlyDeleted.reset();
    }

    static NoteReminder reminder(bool enabled)
    {
        NoteReminder made;
        made.id = Identifier::make();
        // The date lies after the launch time for both kinds of reminder, which leaves the enabled
        // flag as the only difference between them.
        made.nextFireDate = Date(launchTime + 3600);
        made.isEnabled = enabled;
        return made;
    }

    std::unique_ptr<RecentlyDeletedStore> recentlyDeleted;
};

// Asks for the format at each text position in turn and stops at the first anchor; an empty text
// gives false. It relies on the note's text and the document counting positions alike.
bool hasReminderAnchorAnywhere(const MirvoTextView &view)
{
    for (qsizetype index = 0; index < noteText(view).size(); ++index) {
        if (TextFormats::has(TextFormats::formatAt(*textEditOf(view).document(), index),
                             TextAttribute::ReminderAnchor))
            return true;
    }
    return false;
}

} // namespace

TEST_F(LibraryServicesTest, EnabledRemindersCountOverAllNotesAndDisabledOnesDoNot)
{
    NoteRecord silenced = note(u"silenced"_s, {100, 100, 300, 300}, false);
    silenced.reminders = {reminder(false)};
    NoteRecord plain = note(u"plain"_s, {500, 100, 300, 300}, false);
    LibraryServices &services = startLibraryServices({silenced, plain});
    EXPECT_FALSE(services.libraryHasEnabledReminders());

    // The second note gets its reminder while the desktop runs, so the answer has to follow the
    // store and cannot be one worked out at launch.
    store->updateNote(plain.id, [](NoteRecord &record) { record.reminders = {reminder(true)}; });
    EXPECT_TRUE(services.libraryHasEnabledReminders());
}

TEST_F(LibraryServicesTest, RemovingAllRemindersEmptiesEveryNoteAndTheOpenTexts)
{
    // The three notes cover different cases: one gets its reminder as a mark in an open text, one
    // is closed with an enabled and a disabled reminder, and one has a disabled reminder only.
    NoteRecord open = note(u"Hello"_s, {100, 100, 300, 300}, true);
    NoteRecord closed = note(u"closed"_s, {500, 100, 300, 300}, false);
    closed.reminders = {reminder(true), reminder(false)};
    NoteRecord silenced = note(u"silenced"_s, {900, 100, 300, 300}, false);
    silenced.reminders = {reminder(false)};
    LibraryServices &services = startLibraryServices({open, closed, silenced});
    // A reminder on a jot marks its words in the open note's text.
    ASSERT_EQ(desktop->room<JotRouting>().jotToNote(u"World"_s, open.id, false,
                                                    Date(launchTime + 900), std::nullopt, false),
              open.id);
    MirvoTextView *view = desktop->noteTextView(open.id);
    ASSERT_NE(view, nullptr);
    // The mark is confirmed both in the view and in the stored positions, since finding neither
    // after the removal would otherwise prove nothing.
    ASSERT_TRUE(hasReminderAnchorAnywhere(*view));
    ASSERT_FALSE(stored(open.id).textReminderAnchorPositions.isEmpty());

    services.libraryRemoveAllReminders();

    EXPECT_FALSE(hasReminderAnchorAnywhere(*view));
    // The jot was added after a blank line, so "Hello" and "World" stand two line breaks apart,
    // and that spacing has to survive too.
    EXPECT_EQ(noteText(*view), u"Hello\n\nWorld"_s) << "only the marks go, not the words";
    EXPECT_FALSE(services.libraryHasEnabledReminders());
    // The undo step is closed and the debounced save is run before the file is read; until then
    // the disk may still hold the old records.
    letTheUndoStepClose();
    runDebouncedSave();
    // A disabled reminder left behind would not show in the enabled check above, so every saved
    // record is looked at for reminders of either kind.
    for (const NoteRecord &record : notesOnDisk()) {
        EXPECT_TRUE(record.reminders.isEmpty()) << record.text.toStdString();
        EXPECT_TRUE(record.textReminderAnchorPositions.isEmpty()) << record.text.toStdString();
    }
}

TEST_F(LibraryServicesTest, BringingAWindowForwardShowsItAndForgetsTheUserHidIt)
{
    NoteRecord shown = note(u"shown"_s, {100, 100, 300, 300}, true);
    NoteRecord closed = note(u"closed"_s, {500, 100, 300, 300}, false);
    LibraryServices &services = startLibraryServices({shown, closed});
    NoteWindow *window = desktop->window(shown.id);
    ASSERT_NE(window, nullptr);
    // Hiding the widget and entering the note in the hidden set are separate pieces of state, and
    // the service has to reverse both.
    asWidget(window)->hide();
    desktop->userHiddenNotes().insert(shown.id);

    EXPECT_TRUE(services.libraryBringNoteWindowToFront(shown.id));
    EXPECT_TRUE(asWidget(window)->isVisible());
    EXPECT_FALSE(desktop->userHiddenNotes().contains(shown.id));
    // Bringing forward works only on an existing window: for a closed note it reports false and,
    // as the next line checks, does not open one.
    EXPECT_FALSE(services.libraryBringNoteWindowToFront(closed.id)) << "it has no window";
    EXPECT_FALSE(desktop->window(closed.id));
}

TEST_F(LibraryServicesTest, AWindowNotSeenBeforeOpensOnTheLibrarysScreen)
{
    // Two screens of equal size stand side by side, so an x from 1440 up to 2880 lies on the
    // second.
    screens = ScreenLayout{{{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 900)},
                            {Rect(1440, 0, 1440, 900), Rect(1440, 0, 1440, 900)}},
                           0,
                           Point(10, 10)};
    NoteRecord closed = note(u"closed"_s, {100, 100, 300, 300}, false);
    NoteRecord shown = note(u"shown"_s, {400, 100, 300, 300}, true);
    LibraryServices &services = startLibraryServices({closed, shown});
    QWidget library;
    library.setObjectName(QLatin1String(NoteActivation::libraryWindowIdentifier));
    // Spans x from 1700 to 2580, which is wholly on the second screen, while both notes have their
    // stored places on the first.
    library.setGeometry(ScreenSpace::toQt(Rect(1700, 200, 880, 540)).toRect());
    // The middle of the frame decides: a 300 wide window at x 400 has its middle at 550, on the
    // first screen, and one at 1540 has it at 1690, on the second.
    const auto onSecondScreen = [](const QWidget &window) {
        const Rect frame = ScreenSpace::fromQt(QRectF(window.frameGeometry()));
        return frame.midX() > 1440;
    };

    services.libraryOpenNoteWindow(closed.id, &library);
    ASSERT_NE(desktop->window(closed.id), nullptr);
    EXPECT_TRUE(onSecondScreen(*desktop->windowWidget(closed.id)));
    // At the same place on the library's screen as on its own: 100 of 1140 free points in.
    EXPECT_EQ(noteWindowFrame(*desktop->window(closed.id)).origin, Point(1440 + 100, 100));

    // A window the user already sees stays where it is.
    ASSERT_NE(desktop->window(shown.id), nullptr);
    ASSERT_TRUE(desktop->windowWidget(shown.id)->isVisible());
    services.libraryOpenNoteWindow(shown.id, &library);
    EXPECT_FALSE(onSecondScreen(*desktop->windowWidget(shown.id)));

    // A note that is not there opens nothing.
    const QUuid missing = Identifier::make();
    services.libraryOpenNoteWindow(missing, &library);
    EXPECT_EQ(desktop->window(missing), nullptr);
}

TEST_F(LibraryServicesTest, RestoringAndDeletingForGoodGoThroughRecentlyDeleted)
{
    NoteRecord kept = note(u"kept"_s, {100, 100, 300, 300}, false);
    NoteRecord gone = note(u"gone"_s, {500, 100, 300, 300}, false);
    LibraryServices &services = startLibraryServices({kept, gone});
    ASSERT_EQ(services.libraryDeletedStore(), recentlyDeleted.get());
    // Both deletions must succeed, because the entry for the first note is dereferenced below
    // without a check.
    ASSERT_TRUE(desktop->room<NoteDeletion>().deleteNote(kept.id));
    ASSERT_TRUE(desktop->room<NoteDeletion>().deleteNote(gone.id));

    const std::optional<QUuid> restored =
        services.libraryRestoreDeletedNote(*recentlyDeleted->entryByID(kept.id));
    EXPECT_EQ(restored, kept.id);
    EXPECT_EQ(stored(kept.id).text, u"kept"_s);
    // The note is back in the store under its old ID, and its entry is gone, so it is not listed
    // in both places.
    EXPECT_FALSE(recentlyDeleted->entryByID(kept.id));

    // Only this note's entry is left after the restore, which is why the whole list is expected to
    // be empty.
    services.libraryPermanentlyDeleteDeletedNotes({gone.id});
    EXPECT_TRUE(recentlyDeleted->entries().isEmpty());
    EXPECT_FALSE(store->noteByID(gone.id));
}

TEST_F(LibraryServicesTest, ANewFolderTakesTheNotesUnderItsTrimmedNameAndABlankNameMakesNone)
{
    NoteRecord first = note(u"first"_s, {100, 100, 300, 300}, false);
    NoteRecord second = note(u"second"_s, {500, 100, 300, 300}, false);
    LibraryServices &services = startLibraryServices({first, second});

    // The name is blank once trimmed, so no folder is made and the first note is left without one.
    services.libraryNewFolderForNotes({first.id, second.id}, u" \n "_s);
    EXPECT_TRUE(store->preferences().folders.isEmpty());
    EXPECT_TRUE(stored(first.id).folderIDs.isEmpty());

    services.libraryNewFolderForNotes({first.id, second.id}, u"  Trip \n"_s);
    // The blank name made nothing, so the one folder here comes from the second call. Both notes
    // share it; they do not get one each.
    ASSERT_EQ(store->preferences().folders.size(), 1);
    const NoteFolder folder = store->preferences().folders.first();
    EXPECT_EQ(folder.name, u"Trip"_s);
    EXPECT_EQ(stored(first.id).folderIDs, QSet<QUuid>{folder.id});
    EXPECT_EQ(stored(second.id).folderIDs, QSet<QUuid>{folder.id});
}
