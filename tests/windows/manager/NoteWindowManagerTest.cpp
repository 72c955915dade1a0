/*
 * Exercises the desktop that keeps note windows and stored records in step: launch, creation,
 * moving, collapsing, focus, cascades, closing and quitting. Two clocks are involved. Debounces
 * and delayed steps run on the fixture's scheduler and fire when a test advances it, while window
 * activation and animated frames need Qt's event loop, hence processEventsUntil. The tests compare
 * the window, the in-memory record from stored() and the file from notesOnDisk(), as a change
 * reaches these at different times. Frames have their origin at the bottom left with y growing
 * upwards, whereas Qt points and mouse offsets grow downwards.
 */
#include "WindowsFixture.h"
#include "model/note/NoteLimit.h"
#include "model/preferences/PreferenceEnums.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "windows/chrome/HiddenTitleCloseOverlay.h"
#include "windows/chrome/NoteResizeCornerOverlay.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/NoteKeyFocus.h"
#include "windows/manager/NoteViewModel.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/notes/NewNotes.h"
#include "windows/placement/ManyNotesOpener.h"
#include "windows/placement/NoteFrames.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"
#include "windows/window/reach/NoteWindowCollapse.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace {

// On the 900 high screen the first slot has its top edge at 396 + 480 = 876, which is 24 from the
// top, the same as its distance from the left. The second slot lies 28 further right and 28 lower:
// 24 + 28 = 52 and 396 - 28 = 368.
const Rect firstSlot{24, 396, 330, 480};
const Rect secondSlot{52, 368, 330, 480};

} // namespace

class NoteWindowManagerTest : public WindowsFixture
{
protected:
    // Two closed notes side by side, opened as a cascade.
    QList<NoteRecord> openTwoNotesCascaded()
    {
        // The notes are seeded as closed so that the cascade, not the launch, builds their
        // windows. The desktop stays in the fixture's member, where the calling test picks it up.
        QList<NoteRecord> notes;
        for (int i = 0; i < 2; ++i)
            notes.append(
                note(QStringLiteral("n%1").arg(i), {100.0 + 50 * i, 200, 330, 480}, false));
        seedNotes(notes);
        startDesktop().room<ManyNotesOpener>().openNotesCascaded({notes.at(0).id, notes.at(1).id});
        return notes;
    }
};

// A favourite is reopened even though its record says closed, and the record is then changed to
// open. A note that is neither open nor pinned gets no window, however recently it was viewed.
TEST_F(NoteWindowManagerTest, LaunchReopensOpenAndFavouriteNotesAtTheirFrames)
{
    const NoteRecord open = note(QStringLiteral("open"), {100, 200, 300, 400});
    NoteRecord closed = note(QStringLiteral("closed"), {400, 200, 300, 400}, false);
    closed.lastViewedAt = Date(600000001);
    NoteRecord favourite = note(QStringLiteral("favourite"), {700, 200, 300, 400}, false);
    favourite.isPinned = true;
    seedNotes({open, closed, favourite});

    TestDesktop &windows = startDesktop();

    // The ids come in the stored order, with the closed note left out.
    EXPECT_EQ(windows.openWindowIDs(), (QList<QUuid>{open.id, favourite.id}));
    ASSERT_NE(windows.window(open.id), nullptr);
    EXPECT_TRUE(windows.window(open.id)->isVisible());
    EXPECT_EQ(windows.window(open.id)->frame(), open.frame);
    EXPECT_EQ(windows.window(closed.id), nullptr);
    EXPECT_TRUE(stored(favourite.id).isOpen);
    EXPECT_FALSE(stored(closed.id).isOpen);
    // The note viewed last has no window: the program comes forward without choosing one.
    EXPECT_EQ(activations, 1);
}

// Opening is idempotent: the second request returns true and keeps the same window object, so
// pointers to it stay valid. An unknown id returns false and leaves the window list alone.
TEST_F(NoteWindowManagerTest, OpeningTwiceBuildsOneWindowAndUnknownNotesAreRefused)
{
    const NoteRecord closed = note(QStringLiteral("closed"), {100, 200, 300, 400}, false);
    seedNotes({closed});
    TestDesktop &windows = startDesktop();
    ASSERT_TRUE(windows.openWindowIDs().isEmpty());

    EXPECT_TRUE(windows.openNoteWindow(closed.id, false, false, false));
    NoteWindow *first = windows.window(closed.id);
    EXPECT_TRUE(windows.openNoteWindow(closed.id, true, false, false));
    EXPECT_EQ(windows.window(closed.id), first);
    EXPECT_EQ(windows.openWindowIDs().size(), 1);
    EXPECT_TRUE(stored(closed.id).isOpen);

    EXPECT_FALSE(windows.openNoteWindow(QUuid::createUuid(), true, false, false));
    EXPECT_EQ(windows.openWindowIDs().size(), 1);
}

TEST_F(NoteWindowManagerTest, NewNotesCascadeAndAreSavedAsOpen)
{
    TestDesktop &windows = startDesktop();

    windows.room<NewNotes>().performNewNoteCommand(true, false);
    ASSERT_EQ(store->notes().size(), 1);
    const QUuid first = store->notes().constFirst().id;
    // The record holds the final slot straight away, while the window is still on its way there.
    EXPECT_EQ(stored(first).frame, firstSlot);
    ASSERT_NE(windows.window(first), nullptr);

    // The first is still sliding into its slot.
    scheduler.advanceSeconds(0.25);
    windows.room<NewNotes>().performNewNoteCommand(true, false);
    ASSERT_EQ(store->notes().size(), 2);
    EXPECT_EQ(store->notes().constLast().frame, secondSlot);
    scheduler.advanceSeconds(noteWindowCollapseAnimationSeconds);
    EXPECT_EQ(windows.window(first)->frame(), firstSlot) << "where its entrance lands";

    runDebouncedSave();
    const QList<NoteRecord> onDisk = notesOnDisk();
    ASSERT_EQ(onDisk.size(), 2);
    EXPECT_TRUE(onDisk.constFirst().isOpen);
    EXPECT_EQ(onDisk.constFirst().frame, firstSlot);
}

// The commands fall at 0, 0.19, 0.20 and 0.50 s on the scheduler's clock. The second is dropped
// and the others each make a note, giving 1, 1, 2 and 3 notes.
TEST_F(NoteWindowManagerTest, RepeatsWithinTheDebounceAreSwallowedWhateverTheWallClockDoes)
{
    TestDesktop &windows = startDesktop();
    windows.room<NewNotes>().performNewNoteCommand(false, false);
    scheduler.advanceSeconds(0.19);
    windows.room<NewNotes>().performNewNoteCommand(false, false);
    EXPECT_EQ(store->notes().size(), 1) << "a repeat 0.19 s later is dropped";

    // Measured from the last accepted command, not from the dropped one.
    scheduler.advanceSeconds(0.01);
    windows.room<NewNotes>().performNewNoteCommand(false, false);
    EXPECT_EQ(store->notes().size(), 2);

    // The wall clock jumps back an hour: the interval is still 0.3 s.
    scheduler.advanceSeconds(0.3);
    // Only the wall time moves. An interval taken from it would come out negative here and swallow
    // the command.
    scheduler.manualClock().setWallTime(Date(launchTime - 3600));
    windows.room<NewNotes>().performNewNoteCommand(false, false);
    EXPECT_EQ(store->notes().size(), 3);
}

TEST_F(NoteWindowManagerTest, ANewNoteIsPresentedAsKeyAfterAShortDelay)
{
    TestDesktop &windows = startDesktop();
    // The launch may already have brought the program forward, so the test counts from here
    // instead of from zero.
    const int before = activations;
    windows.room<NewNotes>().performNewNoteCommand(true, false);
    const QUuid id = store->notes().constFirst().id;
    EXPECT_EQ(activations, before) << "a note window takes the keyboard by itself";
    // Creating the note and presenting it are separate steps; the second waits on the scheduler,
    // so nothing happens until the time is advanced.
    scheduler.advanceSeconds(NewNotes::presentationDelaySeconds);
    EXPECT_EQ(activations, before + 1) << "the presentation step brings the program forward";
    EXPECT_TRUE(windows.window(id)->isVisible());
    EXPECT_EQ(windows.lastUsedNoteID(), id);
}

TEST_F(NoteWindowManagerTest, TheGlobalShortcutShowsTheTitleOfItsNote)
{
    TestDesktop &windows = startDesktop();
    windows.room<NewNotes>().performNewNoteCommand(true, true);
    const QUuid id = store->notes().constFirst().id;
    // Showing the title is a preference kept per note id, not a field of the record. The record
    // gets a real title, so that there is something to show.
    EXPECT_TRUE(store->preferences().notesWithVisibleTitles.contains(id));
    EXPECT_EQ(stored(id).title, QStringLiteral("Untitled"));
}

// Each case sets the default text and the list style, then applies them to a bare note. The style
// adds its marker to lines that lack one and sets the matching flag on the record; lines that
// already have it are left alone.
TEST_F(NoteWindowManagerTest, DefaultContentFollowsTheListStyleWithoutDoubledMarkers)
{
    struct Case
    {
        QString stored;
        DefaultListStyle style;
        QString text;
        bool checklist;
        bool bullets;
    };
    // Both markers end in a no-break space (U+00A0), not an ordinary one, so expected text written
    // with a plain space would not compare equal.
    const QString circle = QStringLiteral(u"\u25EF\u00A0");
    const QString bullet = QStringLiteral(u"\u2022\u00A0");
    const QList<Case> cases{
        {QString(), DefaultListStyle::None, QString(), false, false},
        {QStringLiteral("a\nb"), DefaultListStyle::None, QStringLiteral("a\nb"), false, false},
        {QString(), DefaultListStyle::Checklist, circle, true, false},
        {circle + u"milk\n\neggs", DefaultListStyle::Checklist,
         circle + u"milk\n" + circle + u"\n" + circle + u"eggs", true, false},
        {bullet + u"one", DefaultListStyle::Bullet, bullet + u"one", false, true},
    };
    TestDesktop &windows = startDesktop();
    for (const Case &c : cases) {
        AppPreferences::setDefaultNewNoteText(defaults, c.stored);
        // The preferences are copied, changed and set back whole, so the other settings survive
        // from case to case.
        AppPreferences preferences = store->preferences();
        preferences.defaultListStyle = c.style;
        store->setPreferences(preferences);
        // createNote gives a note without the default content; applying that is a separate call,
        // which is what is under test here.
        const NoteRecord created = store->createNote(firstSlot);
        windows.room<NewNotes>().applyDefaultNewNoteContent(created.id);
        const NoteRecord record = stored(created.id);
        EXPECT_EQ(record.text, c.text) << c.stored.toStdString();
        EXPECT_EQ(record.isChecklist, c.checklist) << c.stored.toStdString();
        EXPECT_EQ(record.isBulletList, c.bullets) << c.stored.toStdString();
    }
}

TEST_F(NoteWindowManagerTest, ALibraryNoteComesBackWithItsDefaultContentAndNoWindow)
{
    AppPreferences::setDefaultNewNoteText(defaults, QStringLiteral("Hello"));
    TestDesktop &windows = startDesktop();
    const std::optional<NoteRecord> created = windows.room<NewNotes>().createNoteInLibrary();
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(created->text, QStringLiteral("Hello"));
    // The returned record is a copy, so it has to be taken after the default content went in, or
    // it would differ from the stored one.
    EXPECT_EQ(*created, stored(created->id));
    EXPECT_EQ(windows.window(created->id), nullptr);
}

TEST_F(NoteWindowManagerTest, NoNoteIsMadeAtTheLimit)
{
    // The store is filled exactly to the limit, so one more note would be the first too many.
    // Closed notes count towards it too.
    QList<NoteRecord> full;
    for (int i = 0; i < noteLimit; ++i)
        full.append(note(QStringLiteral("n%1").arg(i), {100, 200, 300, 400}, false));
    seedNotes(full);
    TestDesktop &windows = startDesktop();
    QList<AlertRequest> alerts;
    windows.onAlert([&](const AlertRequest &alert) { alerts.append(alert); });
    windows.room<NewNotes>().performNewNoteCommand(true, false);
    EXPECT_EQ(store->notes().size(), noteLimit);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.constFirst().message, QStringLiteral("Note limit reached"));
    // The number is spelled out here while the loop uses noteLimit, so a change of the limit must
    // be carried into this text as well.
    EXPECT_EQ(alerts.constFirst().informativeText,
              QStringLiteral("You've reached the maximum of 200 notes. Delete some before "
                             "creating another."));
    // The library path refuses by returning an empty optional, where the command path raises an
    // alert.
    EXPECT_FALSE(windows.room<NewNotes>().createNoteInLibrary().has_value());
    EXPECT_EQ(store->notes().size(), noteLimit);
}

TEST_F(NoteWindowManagerTest, MovedWindowsReachTheRecordAfterTheDebounceOrAtTheFlush)
{
    const NoteRecord a = note(QStringLiteral("a"), {100, 200, 300, 400});
    const NoteRecord b = note(QStringLiteral("b"), {500, 200, 300, 400});
    seedNotes({a, b});
    TestDesktop &windows = startDesktop();

    // moveByHand takes a Qt offset, so a positive y moves down: the (0, 10) further on turns a
    // stored y of 200 into 190.
    moveByHand(*windows.window(a.id), QPoint(30, 0));
    EXPECT_EQ(stored(a.id).frame, a.frame) << "not before the debounce";
    scheduler.advanceSeconds(NoteFrames::frameUpdateDebounceSeconds);
    EXPECT_EQ(stored(a.id).frame, Rect(130, 200, 300, 400));

    // Moved 50 ms before quitting: the flush writes it though the debounce has not fired.
    moveByHand(*windows.window(b.id), QPoint(0, 10));
    scheduler.advanceSeconds(0.05);
    ASSERT_EQ(windows.room<NoteFlush>().flushForQuit(), (std::expected<void, FlushFailure>{}));
    EXPECT_EQ(stored(b.id).frame, Rect(500, 190, 300, 400));
    const QList<NoteRecord> onDisk = notesOnDisk();
    ASSERT_EQ(onDisk.size(), 2);
    // The file keeps the seeded order, so index 1 is the second note.
    EXPECT_EQ(onDisk.at(1).frame, Rect(500, 190, 300, 400));
}

// A failed save must be reported to the caller, since quitting then would lose the note. The
// change has to stay pending so that the next flush can still write it.
TEST_F(NoteWindowManagerTest, AFailedWriteRefusesTheQuitUntilTheDiskTakesItAgain)
{
    TestDesktop &windows = startDesktop();
    windows.room<NewNotes>().performNewNoteCommand(true, false);
    writer.failWrites = true;
    EXPECT_EQ(windows.room<NoteFlush>().flushForQuit(),
              (std::expected<void, FlushFailure>(std::unexpected(FlushFailure::SaveFailed))));
    EXPECT_TRUE(notesOnDisk().isEmpty());

    writer.failWrites = false;
    EXPECT_EQ(windows.room<NoteFlush>().flushForQuit(), (std::expected<void, FlushFailure>{}));
    EXPECT_EQ(notesOnDisk().size(), 1);
    EXPECT_TRUE(windows.room<NoteFlush>().flushAllEditors(true))
        << "a second flush finds nothing pending";
}

// A collapsed record stores the expanded frame, and the window shows just the title band along its
// top edge. A record too low to expand into is given a height of 480 at launch; one that is tall
// enough is left as stored.
TEST_F(NoteWindowManagerTest, ACollapsedNoteGetsBackAHeightAndOpensAsItsTitleBand)
{
    NoteRecord collapsed = note(QStringLiteral("c"), {100, 500, 300, 60});
    collapsed.isCollapsed = true;
    NoteRecord tall = note(QStringLiteral("t"), {500, 100, 300, 600});
    tall.isCollapsed = true;
    seedNotes({collapsed, tall});
    TestDesktop &windows = startDesktop();

    // The top edge is 500 + 60 = 560. With a height of 480 the origin drops to 560 - 480 = 80, and
    // the 37 high band sits at 560 - 37 = 523.
    EXPECT_EQ(stored(collapsed.id).frame, Rect(100, 80, 300, 480)) << "same top edge";
    EXPECT_EQ(windows.window(collapsed.id)->frame(), Rect(100, 523, 300, 37));
    EXPECT_TRUE(windows.room<ObservedNoteState>().collapsedNoteIDs.contains(collapsed.id));
    EXPECT_EQ(stored(tall.id).frame, tall.frame) << "tall enough: not written";

    // Moving the band moves the whole note; its height stays the expanded one.
    NoteWindow *band = windows.window(collapsed.id);
    moveByHand(*band, QPoint(10, 10));
    scheduler.advanceSeconds(NoteFrames::frameUpdateDebounceSeconds);
    // The band moved 10 right and 10 down, so the stored origin goes from (100, 80) to (110, 70).
    // Writing the band's own frame instead would lose the height to expand to.
    EXPECT_EQ(stored(collapsed.id).frame, Rect(110, 70, 300, 480));
}

TEST_F(NoteWindowManagerTest, WindowsOfNotesThatVanishedAreTornDownAndClosingIsRemembered)
{
    const NoteRecord kept = note(QStringLiteral("kept"), {100, 200, 300, 400});
    const NoteRecord gone = note(QStringLiteral("gone"), {500, 200, 300, 400});
    seedNotes({kept, gone});
    TestDesktop &windows = startDesktop();

    // Replacing the store's list drops the note behind the desktop's back. The cleanup call has to
    // remove both the window and its view model, as neither has a record to show any more.
    store->setNotes({stored(kept.id)});
    windows.closeWindowsOfMissingNotes();
    EXPECT_EQ(windows.openWindowIDs(), QList<QUuid>{kept.id});
    EXPECT_EQ(windows.viewModel(gone.id), nullptr);

    // Closing takes the window away but keeps the record, which remembers that it is closed so
    // that the next launch does not reopen it.
    windows.closeNote(kept.id, false, false);
    EXPECT_TRUE(windows.openWindowIDs().isEmpty());
    EXPECT_FALSE(stored(kept.id).isOpen);
}

TEST_F(NoteWindowManagerTest, UntitledNotesGetNumberedWindowTitles)
{
    const QList<NoteRecord> notes = {note(QString(), {100, 200, 300, 400}),
                                     note(QString(), {500, 200, 300, 400})};
    seedNotes(notes);
    TestDesktop &windows = startDesktop();
    ASSERT_EQ(windows.openWindowIDs().size(), 2);
    // Numbered in the stored order.
    const QList<QUuid> ids = {notes.at(0).id, notes.at(1).id};
    // The exact string is kept because the second window must take it over once the first note has
    // a title of its own and its number falls free.
    const QString first = windows.window(ids.at(0))->windowTitle();
    EXPECT_TRUE(first.startsWith(QStringLiteral("Mirvo note: "))) << first.toStdString();
    const QString second = windows.window(ids.at(1))->windowTitle();
    EXPECT_NE(first, second);

    // The first gets a title of its own: the second is renumbered.
    store->updateNote(ids.at(0),
                      [](NoteRecord &record) { record.title = QStringLiteral("Plans"); });
    EXPECT_EQ(windows.window(ids.at(0))->windowTitle(), QStringLiteral("Mirvo note: Plans"));
    EXPECT_EQ(windows.window(ids.at(1))->windowTitle(), first);

    // A body that yields no title is titled by the same rule on opening and after any change.
    const NoteRecord markersOnly = note(QStringLiteral("•"), {300, 200, 300, 400});
    store->insertNote(markersOnly);
    ASSERT_TRUE(windows.openNoteWindow(markersOnly.id, false, false, false));
    const QString opened = windows.window(markersOnly.id)->windowTitle();
    // Changing some other note makes the titles be worked out again. The marker-only note must
    // come out with the title it got on opening, or its window would be renamed for no visible
    // reason.
    store->updateNote(ids.at(0), [](NoteRecord &record) { record.text = QStringLiteral("x"); });
    EXPECT_EQ(windows.window(markersOnly.id)->windowTitle(), opened);
}

TEST_F(NoteWindowManagerTest, RecordChangesReachTheOpenWindow)
{
    const NoteRecord a = note(QStringLiteral("before"), {100, 200, 300, 400});
    seedNotes({a});
    TestDesktop &windows = startDesktop();
    auto *root = windows.window(a.id)->findChild<NoteRootView *>();
    ASSERT_NE(root, nullptr);

    // One update changes text and colour together. The text is read back through the view model
    // and the colour through the root view's state, so both routes from the store to the window
    // are covered.
    store->updateNote(a.id, [](NoteRecord &record) {
        record.text = QStringLiteral("after");
        record.color = StickyColor::Blue;
    });
    EXPECT_EQ(windows.viewModel(a.id)->note()->text, QStringLiteral("after"));
    ASSERT_TRUE(root->state().has_value());
    EXPECT_EQ(root->state()->surface.topHex, StickyPalette::topHex(StickyColor::Blue));
}

TEST_F(NoteWindowManagerTest, DraggingThePaperMovesTheNoteAndItsRecord)
{
    const NoteRecord a = note(QStringLiteral("a"), {100, 200, 300, 400});
    seedNotes({a});
    TestDesktop &windows = startDesktop();
    NoteWindow *noteWindow = windows.window(a.id);
    auto *root = noteWindow->findChild<NoteRootView *>();
    ASSERT_NE(root, nullptr);
    // The mouse events below are sent to a real window, which has to be on screen before a drag
    // can be played on it.
    ASSERT_TRUE(waitUntilExposed(*noteWindow));

    const QPoint grab(150, 10); // the top band, above the text
    QTest::mousePress(root, Qt::LeftButton, {}, grab);
    // The event is built by hand so that it carries the held left button, without which it would
    // be a hover and not a drag. Its global position moves by the same offset as the local one.
    QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(40, 25)),
                     QPointF(root->mapToGlobal(grab) + QPoint(40, 25)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(root, &move);
    QTest::mouseRelease(root, Qt::LeftButton, {}, grab + QPoint(40, 25));

    // 40 to the right gives x = 140; 25 down the screen lowers y from 200 to 175.
    EXPECT_EQ(noteWindow->frame(), Rect(140, 175, 300, 400));
    // The drag ends when the release is next polled; its frame is written then.
    scheduler.advanceSeconds(NoteWindow::dragReleasePollSeconds);
    scheduler.advanceSeconds(NoteFrames::frameUpdateDebounceSeconds);
    EXPECT_EQ(stored(a.id).frame, Rect(140, 175, 300, 400));
}

TEST_F(NoteWindowManagerTest, TranslucentAndGlassNotesBlurTheDesktopAndOpaqueOnesDoNot)
{
    NoteRecord opaque = note(QStringLiteral("o"), {100, 200, 300, 400});
    // The opacity is set outright so that the case does not depend on what a seeded note starts
    // with.
    opaque.opacity = 1;
    NoteRecord translucent = note(QStringLiteral("t"), {500, 200, 300, 400});
    translucent.opacity = 0.6;
    NoteRecord glass = note(QStringLiteral("g"), {900, 200, 300, 400});
    glass.color = StickyColor::Glassworks;
    seedNotes({opaque, translucent, glass});
    TestDesktop &windows = startDesktop();
    // The return type is spelled out to hand back a reference; a plain auto lambda would deduce a
    // value and try to copy the view. The note must have a window, as nothing here checks for
    // null.
    const auto blurOf = [&](const QUuid &id) -> const NoteBackdropBlur & {
        return windows.window(id)->findChild<NoteRootView *>()->backdropBlur();
    };

    // The blur has two halves that must agree: the backdrop view inside the note and the request
    // made on the window itself.
    EXPECT_TRUE(blurOf(opaque.id).isHidden());
    EXPECT_FALSE(windows.window(opaque.id)->isBackdropBlurRequested());
    EXPECT_FALSE(blurOf(translucent.id).isHidden());
    EXPECT_EQ(blurOf(translucent.id).material(), NoteBackdropBlur::Material::UnderWindowBackground);
    EXPECT_TRUE(windows.window(translucent.id)->isBackdropBlurRequested());
    EXPECT_EQ(blurOf(glass.id).alpha(), 1);
    EXPECT_EQ(blurOf(glass.id).material(), NoteBackdropBlur::Material::Popover);

    // Made opaque: the blur goes and the window is as it was.
    store->updateNote(translucent.id, [](NoteRecord &record) { record.opacity = 1; });
    EXPECT_TRUE(blurOf(translucent.id).isHidden());
    EXPECT_FALSE(windows.window(translucent.id)->isBackdropBlurRequested());
}

// A floating note sits at the Floating level and drops back to Normal when the record changes,
// without its window being hidden by the switch. A glued note has no level of its own and stays at
// Normal.
TEST_F(NoteWindowManagerTest, TheWindowLevelFollowsTheRecord)
{
    NoteRecord floating = note(QStringLiteral("f"), {100, 200, 300, 400});
    floating.isFloating = true;
    NoteRecord glued = note(QStringLiteral("g"), {500, 200, 300, 400});
    glued.isGluedToDesktop = true;
    seedNotes({floating, glued});
    TestDesktop &windows = startDesktop();
    EXPECT_EQ(windows.window(floating.id)->level(), NoteWindow::Level::Floating);
    EXPECT_EQ(windows.window(glued.id)->level(), NoteWindow::Level::Normal) << "sent back instead";

    store->updateNote(floating.id, [](NoteRecord &record) { record.isFloating = false; });
    EXPECT_EQ(windows.window(floating.id)->level(), NoteWindow::Level::Normal);
    EXPECT_TRUE(windows.window(floating.id)->isVisible());
}

TEST_F(NoteWindowManagerTest, TheCloseGlyphOfAnUntitledNoteClosesItOnceThePointerIsInTheBand)
{
    const NoteRecord a = note(QStringLiteral("a"), {100, 200, 300, 400});
    seedNotes({a});
    TestDesktop &windows = startDesktop();
    auto *root = windows.window(a.id)->findChild<NoteRootView *>();
    HiddenTitleCloseOverlay *glyph = root->hiddenTitleClose();
    // The glyph's widget is visible from the start even while it is not shown to the user. What
    // tells the two states apart is its target opacity, which the hover below brings to 1.
    ASSERT_TRUE(glyph->isVisible());

    // Hidden: a click there is the paper's, and the note stays.
    QTest::mouseClick(glyph, Qt::LeftButton, {}, glyph->rect().center());
    QCoreApplication::processEvents();
    ASSERT_NE(windows.window(a.id), nullptr);

    QMouseEvent hover(QEvent::MouseMove, QPointF(20, 10), root->mapToGlobal(QPointF(20, 10)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The hover goes to the root view, because that is what tracks whether the pointer is in the
    // title area and reveals the glyph in answer.
    QApplication::sendEvent(root, &hover);
    EXPECT_TRUE(root->isTitleAreaHovered());
    EXPECT_EQ(glyph->targetOpacity(), 1);
    QTest::mouseClick(glyph, Qt::LeftButton, {}, glyph->rect().center());
    // The window may outlive the click that closes it, so the test lets events run until the
    // desktop no longer lists it.
    EXPECT_TRUE(processEventsUntil([&] { return windows.window(a.id) == nullptr; }));
    EXPECT_FALSE(stored(a.id).isOpen);
}

TEST_F(NoteWindowManagerTest, AKeyNoteWithNothingFocusedPutsTheCaretInItsText)
{
    const NoteRecord a = note(QStringLiteral("a"), {100, 200, 300, 400});
    const NoteRecord b = note(QStringLiteral("b"), {500, 200, 300, 400});
    seedNotes({a, b});
    TestDesktop &windows = startDesktop();
    NoteWindow *blurred = windows.window(b.id);
    blurred->keepsEditorBlurredOnActivation = true;
    // The room is called directly, so the test does not depend on the window system really
    // activating the window. The focus change may be left to the scheduler, so runDue comes before
    // the check.
    windows.room<NoteKeyFocus>().noteWindowDidBecomeKey(b.id);
    scheduler.runDue();
    // This window asked to keep its editor blurred, and becoming key must respect that; the other
    // note has no such flag and gets the caret.
    EXPECT_EQ(blurred->focusWidget(), nullptr);

    NoteWindow *noteWindow = windows.window(a.id);
    ASSERT_NE(noteWindow->textView(), nullptr);
    windows.room<NoteKeyFocus>().noteWindowDidBecomeKey(a.id);
    scheduler.runDue();
    EXPECT_EQ(noteWindow->focusWidget(), noteWindow->textView());
    EXPECT_EQ(windows.lastUsedNoteID(), a.id);
}

TEST_F(NoteWindowManagerTest, SeveralOpenedNotesFormACentredCascade)
{
    QList<NoteRecord> notes;
    for (int i = 0; i < 3; ++i)
        notes.append(note(QStringLiteral("n%1").arg(i), {100.0 + 50 * i, 200, 330, 480}, false));
    seedNotes(notes);
    TestDesktop &windows = startDesktop();
    const QList<QUuid> ids{notes.at(0).id, notes.at(1).id, notes.at(2).id};

    // With motion reduced the windows go straight to their slots, so frames can be compared
    // without running events. The setting is made through a static call and not the fixture, so it
    // is put back before other tests can meet it.
    AccessibilitySettings::setReduceMotion(true);
    windows.room<ManyNotesOpener>().openNotesCascaded(ids);
    AccessibilitySettings::setReduceMotion(false);
    // dx and dy clamp to 46 and 16; the span is centred on the screen's middle.
    const double startX = 720 - (46 * 2 + 330) / 2.0;
    const double topY = 450 - 240 + 16;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(windows.window(ids.at(i))->frame(),
                  Rect(startX + 46 * i, topY - 16 * i, 330, 480))
            << i;
        EXPECT_EQ(stored(ids.at(i)).frame, windows.window(ids.at(i))->frame()) << i;
    }
}

TEST_F(NoteWindowManagerTest, WithMotionTheCascadeStartsStackedAndSpreadsOut)
{
    const QList<NoteRecord> notes = openTwoNotesCascaded();
    TestDesktop &windows = *desktop;
    NoteWindow *first = windows.window(notes.at(0).id);
    NoteWindow *second = windows.window(notes.at(1).id);
    // Both windows start from one common origin, and the offsets checked at the end appear only
    // once they have spread.
    EXPECT_EQ(first->frame().origin, second->frame().origin);

    // The scheduler releases the spread and Qt's event loop then flies the windows. A flight depth
    // of zero says that no programmed move is still running on the window.
    scheduler.advanceSeconds(0.16);
    ASSERT_TRUE(processEventsUntil([&] {
        return second->programmaticFrameFlightDepth == 0 &&
               stored(notes.at(1).id).frame == second->frame();
    }));
    EXPECT_EQ(second->frame().minX() - first->frame().minX(), 46);
    // The second note lies lower, so its y is the smaller one.
    EXPECT_EQ(first->frame().minY() - second->frame().minY(), 16);
}

// Storing the slots must not hang on the last window landing. The closed note has no window left
// to read, so its stored frame is compared with where the first one came to rest: 46 to the right.
TEST_F(NoteWindowManagerTest, ACascadeCutShortStillStoresEveryNotesSlot)
{
    const QList<NoteRecord> notes = openTwoNotesCascaded();
    TestDesktop &windows = *desktop;
    NoteWindow *first = windows.window(notes.at(0).id);
    scheduler.advanceSeconds(0.16);
    // The last window goes while it is still flying.
    windows.closeNote(notes.at(1).id, false, false);
    ASSERT_TRUE(processEventsUntil([&] { return first->programmaticFrameFlightDepth == 0; }));
    EXPECT_EQ(stored(notes.at(0).id).frame, first->frame());
    EXPECT_EQ(stored(notes.at(1).id).frame.minX() - first->frame().minX(), 46);
}

TEST_F(NoteWindowManagerTest, MovesOverTheTextTellTheNoteWhereThePointerIs)
{
    const NoteRecord a = note(QStringLiteral("some text"), {100, 200, 300, 400});
    seedNotes({a});
    TestDesktop &windows = startDesktop();
    NoteWindow *noteWindow = windows.window(a.id);
    auto *root = noteWindow->findChild<NoteRootView *>();
    QWidget *text = noteWindow->textView();
    ASSERT_NE(text, nullptr);

    // Qt sends pointer moves to the widget under the pointer, here the text and not the root view
    // around it. The root still has to learn of them to keep its hover state and the resize corner
    // up to date.
    QEnterEvent enter(QPointF(150, 200), QPointF(150, 200), root->mapToGlobal(QPointF(150, 200)));
    QApplication::sendEvent(root, &enter);
    const QPoint body = text->mapFrom(root, QPoint(150, 200));
    QMouseEvent move(QEvent::MouseMove, QPointF(body), text->mapToGlobal(QPointF(body)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(text, &move);
    EXPECT_TRUE(root->isHovered());
    // The point is in the body, so the note counts as hovered while its title area does not.
    EXPECT_FALSE(root->isTitleAreaHovered());
    EXPECT_EQ(root->resizeCorner()->targetOpacity(), 1);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(root, &leave);
    EXPECT_FALSE(root->isHovered());
    EXPECT_EQ(root->resizeCorner()->targetOpacity(), 0);
}

TEST_F(NoteWindowManagerTest, TheLastUsedNoteIsMadeKeyAtLaunchUnlessItIsGluedToTheDesktop)
{
    const NoteRecord a = note(QStringLiteral("a"), {100, 200, 300, 400});
    const NoteRecord b = note(QStringLiteral("b"), {500, 200, 300, 400});
    seedNotes({a, b});
    // The key must be written before the desktop starts, as the launch reads it. The id is stored
    // in upper case without braces.
    defaults.setValue(LastViewedNote::lastUsedNoteKey,
                      b.id.toString(QUuid::WithoutBraces).toUpper());
    TestDesktop &windows = startDesktop();
    EXPECT_EQ(activations, 0) << "the note's window comes forward instead";
    EXPECT_EQ(windows.room<LastViewedNote>().lastViewedNoteID, b.id);
    // Activation is granted by the window system some time after it is asked for, so it is waited
    // for instead of checked at once.
    EXPECT_TRUE(
        processEventsUntil([&] { return QApplication::activeWindow() == windows.window(b.id); }));
}

// A window glued to the desktop should not be pulled in front at launch, so the activation count
// rises to 1 here where an ordinary last used note leaves it at 0.
TEST_F(NoteWindowManagerTest, AGluedLastUsedNoteOnlyBringsTheProgramForward)
{
    NoteRecord glued = note(QStringLiteral("g"), {100, 200, 300, 400});
    glued.isGluedToDesktop = true;
    seedNotes({glued});
    defaults.setValue(LastViewedNote::lastUsedNoteKey,
                      glued.id.toString(QUuid::WithoutBraces).toUpper());
    startDesktop();
    EXPECT_EQ(activations, 1);
}

TEST_F(NoteWindowManagerTest, CtrlWClosesTheNoteWhoseTextHasTheFocus)
{
    const NoteRecord a = note(QStringLiteral("a"), {100, 200, 300, 400});
    seedNotes({a});
    TestDesktop &windows = startDesktop();
    NoteWindow *noteWindow = windows.window(a.id);
    noteWindow->activateWindow();
    // The key press needs an active window and a focused text, in that order, because focus set in
    // an inactive window does not take effect until it is activated.
    ASSERT_TRUE(processEventsUntil([&] { return noteWindow->isActiveWindow(); }));
    QWidget *text = noteWindow->textView();
    ASSERT_NE(text, nullptr);
    text->setFocus();

    QTest::keyClick(text, Qt::Key_W, Qt::ControlModifier);
    scheduler.runDue();
    EXPECT_EQ(windows.window(a.id), nullptr);
    EXPECT_FALSE(stored(a.id).isOpen);
}

TEST_F(NoteWindowManagerTest, AStoreReadOnlyForANewerFormatGetsNoNoteAndNoWindow)
{
    // The file has to be in place before the desktop starts, since that is when the store reads it
    // and turns read-only. The folder may not exist yet, and opening a file does not create it.
    QDir().mkpath(dataFolder());
    QFile newer(dataFolder() + u"/notes.json");
    ASSERT_TRUE(newer.open(QIODevice::WriteOnly));
    newer.write(R"({"formatVersion": 99, "notes": []})");
    newer.close();
    TestDesktop &windows = startDesktop();
    ASSERT_TRUE(store->isReadOnlyForNewerFormat());

    windows.room<NewNotes>().performNewNoteCommand(true, false);
    // Waits out the presentation delay too, so that a late step cannot bring up a window for a
    // note that was never stored.
    scheduler.advanceSeconds(NewNotes::presentationDelaySeconds);
    EXPECT_TRUE(store->notes().isEmpty());
    EXPECT_TRUE(windows.openWindowIDs().isEmpty());
    EXPECT_FALSE(windows.room<NewNotes>().createNoteInLibrary().has_value())
        << "nothing stored, nothing answered";
    EXPECT_TRUE(store->notes().isEmpty());
}

TEST_F(NoteWindowManagerTest, ShowingAWindowLeftOffScreenBringsItBack)
{
    const NoteRecord a = note(QStringLiteral("a"), {100, 200, 300, 400});
    seedNotes({a});
    TestDesktop &windows = startDesktop();
    NoteWindow *noteWindow = windows.window(a.id);
    // x = 5000 lies far beyond the 1440 wide screen. Showing the note again must move the window
    // back within 0 to 1440 and leave its size alone.
    noteWindow->setFrame({5000, 200, 300, 400});

    EXPECT_TRUE(windows.openNoteWindow(a.id, true, false, false));
    const Rect frame = noteWindow->frame();
    EXPECT_LE(frame.maxX(), 1440);
    EXPECT_GE(frame.minX(), 0);
    EXPECT_EQ(frame.size, Size(300, 400));
}

TEST_F(NoteWindowManagerTest, AHiddenWindowAskedToFadeComesInFromClear)
{
    const NoteRecord a = note(QStringLiteral("a"), {100, 200, 300, 400});
    seedNotes({a});
    TestDesktop &windows = startDesktop();
    NoteWindow *noteWindow = windows.window(a.id);
    // Hides the window without closing the note, so the next call finds an existing window to show
    // instead of building one.
    noteWindow->orderOut();

    windows.openNoteWindow(a.id, false, false, true);
    EXPECT_TRUE(noteWindow->isVisible());
    EXPECT_LT(noteWindow->alphaValue(), 1);
    // The fade runs on Qt's event loop and must end at exactly 1, or the note would stay slightly
    // see-through.
    EXPECT_TRUE(processEventsUntil([&] { return noteWindow->alphaValue() == 1; }));

    // Already on screen: no fade, and a partly clear window is whole again at once.
    noteWindow->setAlphaValue(0.4);
    windows.openNoteWindow(a.id, false, false, true);
    EXPECT_EQ(noteWindow->alphaValue(), 1);
}
