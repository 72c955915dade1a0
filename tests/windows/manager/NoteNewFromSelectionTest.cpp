/*
 * Covers making notes from a text selection and the steps that follow any new note: presentation
 * after a delay, the search for the title field, and the choice between the library and a note
 * window. Selections are made in a real text view and reach the command through its context menu,
 * through TextInsertions, or as ready-made content passed to NewNotes. Delayed steps run on the
 * fixture's scheduler, so nothing after the creation of a note happens until a test advances it.
 * The checks compare the store, the new view and the activation count.
 */
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/textview/TextInsertions.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/note/NoteLimit.h"
#include "model/note/SelectedTextNewNoteContent.h"
#include "model/richtext/AttributedText.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/notes/NewNotes.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QTextCursor>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>

namespace {

// Returns null both when no menu opened and when the menu lacks the action, so a caller that needs
// the action must assert on the result.
QAction *fromSelectionMenuAction(MirvoTextView &view, const QString &text)
{
    // A right click on the first selected character, or on the first character without one.
    QTextEdit &edit = textEditOf(view);
    QTextCursor cursor(edit.document());
    cursor.setPosition(int(selectedRange(view).location));
    // The cursor rectangle sits at the edge before the character; 3 pixels to the right puts the
    // click on the character itself.
    const QPoint point = edit.cursorRect(cursor).center() + QPoint(3, 0);
    QContextMenuEvent request(QContextMenuEvent::Mouse, point, edit.viewport()->mapToGlobal(point));
    // sendEvent returns only after the event has been handled, so the menu can be looked up
    // straight away among the direct children of the edit.
    QApplication::sendEvent(edit.viewport(), &request);
    const QList<QMenu *> menus = edit.findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
    if (menus.isEmpty())
        return nullptr;
    // New children are appended, so the last menu is the one just opened even if an earlier one is
    // still there.
    for (QAction *action : menus.constLast()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class NoteNewFromSelectionTest : public WindowsFixture
{
protected:
    void TearDown() override
    {
        // The active window belongs to the whole application, so it is cleared here to keep it
        // from reaching the next test.
        QApplication::setActiveWindow(nullptr);
        WindowsFixture::TearDown();
    }

    // Null when the note has no window, which lets tests assert on the view before they
    // dereference it.
    MirvoTextView *fromSelectionTextView(const QUuid &noteID) const
    {
        NoteWindow *window = desktop->window(noteID);
        return window ? asTextView(noteWindowTextView(window)) : nullptr;
    }

    // The note that is neither of the given ones.
    QUuid fromSelectionNewNote(const QSet<QUuid> &known) const
    {
        for (const NoteRecord &record : store->notes()) {
            if (!known.contains(record.id))
                return record.id;
        }
        // A null ID means that no new note was found; the lookups that follow then fail instead of
        // picking a known note.
        return {};
    }
};

TEST_F(NoteNewFromSelectionTest, OpenInNewNoteMakesANoteOfTheSelectionWithTheCaretAtItsEnd)
{
    // An ordinary new note could start with this text. Setting it shows that a note made from a
    // selection holds the selection alone.
    AppPreferences::setDefaultNewNoteText(defaults, QStringLiteral("Default text"));
    NoteRecord source = note(QStringLiteral(u"Groceries\n\u25EF\u00A0milk\n\u25EF\u00A0eggs"),
                             {100, 200, 330, 480});
    source.isChecklist = true;
    seedNotes({source});
    TestDesktop &windows = startDesktop();
    AppPreferences preferences = store->preferences();
    preferences.defaultShowTitle = false;
    store->setPreferences(preferences);
    MirvoTextView *view = fromSelectionTextView(source.id);
    ASSERT_NE(view, nullptr);

    setSelectedRange(*view, {0, 0});
    EXPECT_EQ(fromSelectionMenuAction(*view, QStringLiteral("Open in New Note")), nullptr)
        << "offered only for a selection";

    // "Groceries" and its line break take 10 characters, so the range starts at the first
    // checklist marker and runs to the end of the text.
    setSelectedRange(*view, {10, textLength(*view) - 10});
    QAction *open = fromSelectionMenuAction(*view, QStringLiteral("Open in New Note"));
    ASSERT_NE(open, nullptr);
    // The count is taken just before the trigger, because the launch and the opening of the source
    // note may already have raised it.
    const int activationsBefore = activations;
    open->trigger();

    ASSERT_EQ(store->notes().size(), 2);
    const QUuid made = fromSelectionNewNote({source.id});
    const NoteRecord record = stored(made);
    EXPECT_EQ(record.text, QStringLiteral(u"\u25EF\u00A0milk\n\u25EF\u00A0eggs"));
    EXPECT_TRUE(record.isChecklist);
    EXPECT_TRUE(record.title.isEmpty()) << "no title, and no default text above";
    EXPECT_TRUE(record.isOpen);
    EXPECT_TRUE(record.richTextDataV2.has_value());
    ASSERT_NE(windows.window(made), nullptr);

    // The note and its window exist at once, but the presentation step waits for this delay; the
    // activation and the caret are checked after it.
    scheduler.advanceSeconds(NewNotes::presentationDelaySeconds);
    EXPECT_EQ(activations, activationsBefore + 1)
        << "the presentation step; opening lets the window take the keyboard itself";
    MirvoTextView *madeView = fromSelectionTextView(made);
    ASSERT_NE(madeView, nullptr);
    EXPECT_EQ(noteText(*madeView), record.text);
    EXPECT_EQ(selectedRange(*madeView), (TextRange{record.text.size(), 0}));
    EXPECT_EQ(windows.lastUsedNoteID(), made);

    // Saving is debounced, so the pending save has to run before the notes are read back from
    // disk.
    runDebouncedSave();
    const QList<NoteRecord> onDisk = notesOnDisk();
    ASSERT_EQ(onDisk.size(), 2);
    EXPECT_EQ(stored(source.id).text, source.text) << "the source keeps its text";
}

TEST_F(NoteNewFromSelectionTest, ASelectionOfOnlyWhiteSpaceMakesNothing)
{
    const NoteRecord source = note(QStringLiteral("a   \n  b"), {100, 200, 330, 480});
    seedNotes({source});
    startDesktop();
    MirvoTextView *view = fromSelectionTextView(source.id);
    ASSERT_NE(view, nullptr);
    // Positions 1 to 5 cover three spaces, the line break and one more space, stopping before "b"
    // at position 7. The selection isn't empty, but it holds nothing worth a note.
    setSelectedRange(*view, {1, 5});
    TextInsertions::of(*view).openSelectionInNewNote();
    EXPECT_EQ(store->notes().size(), 1);
}

TEST_F(NoteNewFromSelectionTest, AtTheLimitThePromptRetriesWithTheSameSelection)
{
    QList<NoteRecord> full;
    // Starting at 1 gives noteLimit - 1 notes, and the blank one brings the store exactly to the
    // limit.
    for (int i = 1; i < noteLimit; ++i)
        full.append(note(QStringLiteral("n%1").arg(i), {100, 200, 300, 400}, false));
    NoteRecord blank = note(QString(), {100, 200, 300, 400}, false);
    full.append(blank);
    seedNotes(full);
    TestDesktop &windows = startDesktop();
    QList<AlertRequest> alerts;
    windows.onAlert([&](const AlertRequest &alert) { alerts.append(alert); });
    const auto content =
        SelectedTextNewNoteContent::make(AttributedText(QStringLiteral("carried over")));
    ASSERT_TRUE(content.has_value());

    windows.room<NewNotes>().makeNoteFromSelection(*content);
    EXPECT_EQ(store->notes().size(), noteLimit);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].message, QStringLiteral("Note limit reached"));

    // Button 0 deletes the blank note and runs the command again. The count is the same as before,
    // so the text of the last note is what proves that the content survived the wait for an
    // answer.
    alerts.takeFirst().finished(0);
    EXPECT_FALSE(store->noteByID(blank.id).has_value());
    ASSERT_EQ(store->notes().size(), noteLimit);
    EXPECT_EQ(store->notes().constLast().text, QStringLiteral("carried over"));
}

TEST_F(NoteNewFromSelectionTest, PresentingANoteWithoutAWindowChangesNothing)
{
    TestDesktop &windows = startDesktop();
    const int before = activations;
    // The ID belongs to no note, so there is no window to present and the application must not be
    // activated either.
    windows.room<NewNotes>().openSelectedTextInNewNote(QUuid::createUuid());
    EXPECT_EQ(activations, before);
}

TEST_F(NoteNewFromSelectionTest, TheTitleFieldGoesIntoEditingOnceItExists)
{
    TestDesktop &windows = startDesktop();
    int looks = 0;
    int fieldAppearsAtLook = 4;
    // The hook is replaced by a counter that reports success from a chosen look onwards, so the
    // test decides when the field "exists". It must be in place before the command runs.
    windows.room<NewNotes>().beginEmbeddedTitleEditing = [&](MirvoTextView &) {
        return ++looks >= fieldAppearsAtLook;
    };

    windows.room<NewNotes>().performNewNoteCommand(true, true);
    scheduler.advanceSeconds(NewNotes::presentationDelaySeconds);
    EXPECT_EQ(looks, 1) << "looked for at presentation";
    // Looks 2 to 4 need only 3 × 0.025 = 0.075 s. The rest of the second shows that the search
    // stops once a look succeeds.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(looks, 4) << "and again every 0.025 s until it is there";

    // A field that never comes is looked for 13 times over about 0.3 s.
    looks = 0;
    // 100 lies beyond the last attempt, so the search has to end by running out. The look at
    // presentation comes on top of titleEditingAttempts, hence the + 1 below, and the 12 later
    // looks take 12 × 0.025 = 0.3 s.
    fieldAppearsAtLook = 100;
    scheduler.advanceSeconds(0.25);
    windows.room<NewNotes>().performNewNoteCommand(true, true);
    scheduler.advanceSeconds(NewNotes::presentationDelaySeconds);
    scheduler.advanceSeconds(0.3);
    EXPECT_EQ(looks, NewNotes::titleEditingAttempts + 1);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(looks, NewNotes::titleEditingAttempts + 1);

    // A note closed meanwhile stops the search.
    looks = 0;
    scheduler.advanceSeconds(0.25);
    windows.room<NewNotes>().performNewNoteCommand(true, true);
    // The command has just recorded the new note as last used, which is how the test learns its
    // ID.
    const QUuid closing = windows.lastUsedNoteID().value();
    scheduler.advanceSeconds(NewNotes::presentationDelaySeconds);
    // Closed after the first look but before the retries, so the count must stay at 1 however long
    // the scheduler runs.
    windows.closeNote(closing, false, false);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(looks, 1);
}

TEST_F(NoteNewFromSelectionTest, TheLibraryTakesTheCommandOnlyWhileKeyAndInView)
{
    TestDesktop &windows = startDesktop();
    int libraryRequests = 0;
    QObject::connect(&windows.manager(), &NoteWindowManager::libraryCreateNoteRequested,
                     [&] { ++libraryRequests; });
    QWidget library;
    // The object name is what marks this plain widget as the library window.
    library.setObjectName(QLatin1StringView(NoteActivation::libraryWindowIdentifier));
    library.resize(400, 300);
    library.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&library));
    QApplication::setActiveWindow(&library);
    ASSERT_EQ(QApplication::activeWindow(), &library);

    // With false as the first argument the library may take the command. It is only asked through
    // the signal, which nothing here answers with a note, so the store stays empty.
    windows.room<NewNotes>().performNewNoteCommand(false, false);
    EXPECT_EQ(libraryRequests, 1);
    EXPECT_TRUE(store->notes().isEmpty());

    // The tray and the global key skip the library.
    scheduler.advanceSeconds(0.25);
    windows.room<NewNotes>().performNewNoteCommand(true, false);
    EXPECT_EQ(libraryRequests, 1);
    EXPECT_EQ(store->notes().size(), 1);

    // A minimised library is not in view.
    scheduler.advanceSeconds(0.25);
    library.showMinimized();
    // The library is made active again after being minimised, so that being out of view is the
    // reason it is passed over.
    QApplication::setActiveWindow(&library);
    windows.room<NewNotes>().performNewNoteCommand(false, false);
    EXPECT_EQ(libraryRequests, 1);
    EXPECT_EQ(store->notes().size(), 2);
}
