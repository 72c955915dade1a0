/*
 * Checks how a note's live text editor is swapped for a compressed still picture and later built
 * again. The picture half runs without a desktop: makeSnapshotImage scales a bitmap, and
 * SnapshotCoverView keeps it packed until it shows. The fixture tests start a desktop, hide a
 * note's window, ask canUnloadEditor, call unloadEditor and then look at both the window and the
 * store. A later liveTextView, insertion, key focus or openNoteWindow has to bring the editor
 * back. The set editorUnloadedNoteIDs is the shared record of which notes are in the unloaded
 * state.
 */
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "model/objects/FloatingDivider.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "windows/insert/NoteInserts.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/NoteKeyFocus.h"
#include "windows/manager/rooms/TitleCommits.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/visibility/SnapshotCoverView.h"
#include "windows/visibility/SnapshotImage.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QImage>
#include <QtGui/QTextCursor>
#include <QtWidgets/QLayout>
#include <QtWidgets/QTextEdit>
#include <algorithm>

namespace {

struct SnapshotCase
{
    QSize bitmap;
    double limit;
    QSize expected;
};

// Returns a reference, not a copy. A test that compares the list after the view has been replaced
// must take its own QList first.
const QList<FloatingDivider> &dividersOf(const MirvoTextView &textView)
{
    return FloatingRecords<FloatingDivider>::of(floatingObjectHost(textView));
}

} // namespace

TEST(SnapshotImageTest, ScalesTheLongerSideDownToTheLimitAndNeverBelow120)
{
    // 2000 x 1000 at limit 700 scales by 0.35 to 700 x 350, while 100 x 50 is already under the
    // limit and is not enlarged. A limit of 80 is raised to 120, so 1200 x 600 scales by 0.1. For
    // 1 x 3000 the factor 0.12 would leave no width at all, so the short side is held at 1.
    const SnapshotCase cases[] = {
        {{2000, 1000}, 700, {700, 350}},
        {{2000, 1000}, 360, {360, 180}},
        {{100, 50}, 700, {100, 50}},
        {{1200, 600}, 80, {120, 60}},
        {{1, 3000}, 360, {1, 360}},
    };
    for (const SnapshotCase &c : cases) {
        QImage bitmap(c.bitmap, QImage::Format_ARGB32_Premultiplied);
        bitmap.fill(Qt::red);
        const QImage snapshot = makeSnapshotImage(bitmap, c.limit);
        EXPECT_EQ(snapshot.size(), c.expected) << c.bitmap.width() << " x " << c.bitmap.height();
        EXPECT_EQ(snapshot.pixelColor(0, 0), QColor(Qt::red));
    }
    // A null bitmap has no side to scale by; it must come back as a null image.
    EXPECT_TRUE(makeSnapshotImage(QImage(), 700).isNull());
}

TEST(SnapshotCoverViewTest, HoldsThePixelsOnlyWhileItShowsAndPaintsThePictureItWasGiven)
{
    QImage picture(170, 360, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(250, 230, 120));
    QWidget window;
    window.resize(170, 360);
    // The window on the stack is the parent and deletes the cover, so there is no delete here.
    auto *cover = new SnapshotCoverView(picture, &window);
    cover->resize(window.size());
    EXPECT_FALSE(cover->holdsPixels());
    // QImage equality compares the pixel format as well as the content, so the unpacked picture is
    // converted to the source format first.
    EXPECT_EQ(cover->snapshot().convertToFormat(picture.format()), picture) << "packed without loss";

    window.show();
    const QImage painted = cover->grab().toImage();
    EXPECT_TRUE(cover->holdsPixels());
    // The sample is the middle of the 170 x 360 cover. A tolerance of 6 accepts a red value from
    // 244 up, which leaves room for small rounding in painting.
    EXPECT_NEAR(painted.pixelColor(85, 180).red(), 250, 6);
    window.hide();
    EXPECT_FALSE(cover->holdsPixels());

    // The braces matter: with parentheses this would declare a function instead of an object. A
    // null picture has nothing to pack, hence the size of 0.
    SnapshotCoverView empty{QImage()};
    EXPECT_TRUE(empty.snapshot().isNull());
    EXPECT_EQ(empty.compressedSize(), 0);
}

TEST(LiveEditorBudgetTest, GrowsWithInstalledMemory)
{
    // The lower bound of a step belongs to it: 32 GiB gives 48 editors but 31.9 gives 32, and 8
    // gives 20 but 7.9 gives 12. Small machines still get 12.
    const std::pair<double, int> cases[] = {{64, 48}, {32, 48}, {31.9, 32}, {16, 32},
                                            {8, 20},  {7.9, 12}, {2, 12}};
    for (const auto &[gibibytes, budget] : cases)
        EXPECT_EQ(LiveEditorBudget::liveEditorBudgetFor(gibibytes), budget) << gibibytes;
}

class EditorUnloadTest : public WindowsFixture
{
protected:
    // The notes are seeded before the desktop starts, so that it finds them in the store.
    // Advancing the clock by hand runs the work due in the first second, and after that each
    // window must really be exposed. The check is an EXPECT because ASSERT needs a function that
    // returns void.
    TestDesktop &startWithNotes(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        TestDesktop &windows = startDesktop();
        scheduler.advanceSeconds(1);
        for (const NoteRecord &record : notes)
            EXPECT_TRUE(waitUntilExposed(*windows.window(record.id)));
        return windows;
    }

    // Out of sight, and not the window the keyboard is in.
    NoteWindow &hide(TestDesktop &windows, const QUuid &noteID)
    {
        // The note must have an open window, since the pointer is used without a check. The
        // reference returned is that same window, so the call can stand as an argument of
        // canUnloadEditor.
        NoteWindow *noteWindow = windows.window(noteID);
        noteWindow->orderOut();
        EXPECT_FALSE(noteWindow->isVisible());
        return *noteWindow;
    }

    static SnapshotCoverView *coverOf(NoteWindow &window)
    {
        // Gives null when the window has no cover, which is how the tests tell a restored window
        // from an unloaded one.
        return window.findChild<SnapshotCoverView *>();
    }
};

TEST_F(EditorUnloadTest, AReloadedEditorHasTheTextSelectionAndObjectsItHadBeforeUnloading)
{
    const NoteRecord open = note(QStringLiteral("first line\nsecond line"), {100, 200, 330, 480});
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    scheduler.advanceSeconds(1);
    windows.room<NoteInserts>().insertDivider(open.id);
    MirvoTextView *textView = windows.liveTextView(open.id);
    ASSERT_NE(textView, nullptr);
    QTextCursor cursor = textEditOf(*textView).textCursor();
    // In the seeded text positions 3 to 8 hold "st li", and insertPlainText replaces the
    // selection, so "first line" becomes "firXne". The edit exists only in the editor until
    // something saves it.
    cursor.setPosition(3);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    textEditOf(*textView).setTextCursor(cursor);
    textEditOf(*textView).insertPlainText(QStringLiteral("X"));
    const QString typed = textEditOf(*textView).toPlainText();
    cursor = textEditOf(*textView).textCursor();
    // A second selection, with anchor 0 and position 5. Both ends are compared after the reload,
    // so a selection restored backwards would fail too.
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    textEditOf(*textView).setTextCursor(cursor);
    // Copied by value, because the view that holds the original does not outlive the unloading.
    const QList<FloatingDivider> dividers = dividersOf(*textView);
    ASSERT_EQ(dividers.size(), 1);

    NoteWindow &noteWindow = hide(windows, open.id);
    ASSERT_TRUE(windows.room<LiveEditorBudget>().canUnloadEditor(open.id, noteWindow, false));
    windows.room<LiveEditorBudget>().unloadEditor(open.id, noteWindow,
                                                  LiveEditorBudget::budgetSnapshotLimit);

    // The window holds a picture of the note and no editor.
    EXPECT_TRUE(windows.room<LiveEditorBudget>().editorUnloadedNoteIDs.contains(open.id));
    EXPECT_EQ(windows.shownTextView(open.id), nullptr);
    SnapshotCoverView *cover = coverOf(noteWindow);
    ASSERT_NE(cover, nullptr);
    const QImage picture = cover->snapshot();
    EXPECT_FALSE(picture.isNull());
    EXPECT_LE(std::max(picture.width(), picture.height()), 700);
    // In the hidden window the picture stays packed: no pixels held, far fewer bytes.
    EXPECT_FALSE(cover->holdsPixels());
    // A 330 x 480 picture at four bytes a pixel takes 633,600 bytes, so its packed form would have
    // to stay under 158,400.
    EXPECT_LT(cover->compressedSize(), picture.sizeInBytes() / 4);
    EXPECT_EQ(cover->geometry(), noteWindow.rect());
    // Unloading must have written the typed text to the store, since the editor that held it is
    // gone.
    EXPECT_EQ(stored(open.id).text, typed);
    // A note that is already unloaded is refused, even with the argument that lets visible windows
    // through.
    EXPECT_FALSE(windows.room<LiveEditorBudget>().canUnloadEditor(open.id, noteWindow, true));
    noteWindow.resize(400, 500);
    // The window is hidden, so the layout is run by hand to pass the new size on to the cover.
    noteWindow.layout()->activate();
    EXPECT_EQ(cover->size(), QSize(400, 500));

    // liveTextView rebuilds a missing editor, whereas shownTextView above merely looks and
    // returned null.
    MirvoTextView *reloaded = windows.liveTextView(open.id);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_FALSE(windows.room<LiveEditorBudget>().editorUnloadedNoteIDs.contains(open.id));
    EXPECT_EQ(textEditOf(*reloaded).toPlainText(), typed);
    EXPECT_EQ(textEditOf(*reloaded).textCursor().anchor(), 0);
    EXPECT_EQ(textEditOf(*reloaded).textCursor().position(), 5);
    EXPECT_EQ(dividersOf(*reloaded), dividers);
    // Keys that reach the window go to the new text, whether or not the window is active.
    EXPECT_EQ(noteWindow.focusWidget(), &textEditOf(*reloaded));
    // The cover is removed by deferred deletion, which is delivered here by hand. Before that,
    // findChild could still find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(coverOf(noteWindow), nullptr);
    // Exactly one text view may remain: the old editor must be gone and the reload must not have
    // built two.
    EXPECT_EQ(std::ranges::count_if(noteWindow.findChildren<QWidget *>(), asTextView), 1);
    // A budget pass follows the reload.
    EXPECT_TRUE(windows.room<LiveEditorBudget>().pendingLiveEditorBudgetEnforcement.isPending());
}

TEST_F(EditorUnloadTest, ReloadingANoteThatIsNotUnloadedDoesNothing)
{
    const NoteRecord open = note(QStringLiteral("text"), {100, 200, 330, 480});
    TestDesktop &windows = startWithNotes({open});
    MirvoTextView *before = windows.shownTextView(open.id);
    // Clears any request left from the launch, so that a pending one afterwards could come only
    // from the reload.
    windows.room<LiveEditorBudget>().pendingLiveEditorBudgetEnforcement.cancel();
    windows.room<LiveEditorBudget>().reloadUnloadedEditor(open.id);
    EXPECT_EQ(windows.liveTextView(open.id), before);
    EXPECT_FALSE(windows.room<LiveEditorBudget>().pendingLiveEditorBudgetEnforcement.isPending());
}

TEST_F(EditorUnloadTest, EditorsInUseOrOnScreenAreNotUnloaded)
{
    const NoteRecord shown = note(QStringLiteral("shown"), {100, 200, 330, 480});
    const NoteRecord titled = note(QStringLiteral("titled"), {500, 200, 330, 480});
    const NoteRecord importing = note(QStringLiteral("importing"), {900, 200, 330, 480});
    const NoteRecord typing = note(QStringLiteral("typing"), {100, 300, 330, 480});
    TestDesktop &windows = startWithNotes({shown, titled, importing, typing});
    NoteWindow *keyboardWindow = windows.window(typing.id);
    keyboardWindow->makeKeyWindow();
    // Becoming key is asynchronous, so the test waits for it. The next check passes true, which
    // rules out visibility as the reason for the refusal.
    ASSERT_TRUE(processEventsUntil([keyboardWindow] { return keyboardWindow->isKeyWindow(); }));
    EXPECT_FALSE(
        windows.room<LiveEditorBudget>().canUnloadEditor(typing.id, *keyboardWindow, true));

    // The last argument says whether a visible window may lose its editor. The same note is
    // refused with false, accepted with true, and accepted with false once it is hidden.
    EXPECT_FALSE(windows.room<LiveEditorBudget>().canUnloadEditor(
        shown.id, *windows.window(shown.id), false));
    EXPECT_TRUE(windows.room<LiveEditorBudget>().canUnloadEditor(shown.id,
                                                                 *windows.window(shown.id), true));
    EXPECT_TRUE(
        windows.room<LiveEditorBudget>().canUnloadEditor(shown.id, hide(windows, shown.id), false));

    // The window is hidden before the question is asked, so the waiting title commit is what holds
    // the editor.
    windows.room<TitleCommits>().scheduleTitleCommit(titled.id, QStringLiteral("New title"));
    EXPECT_FALSE(windows.room<LiveEditorBudget>().canUnloadEditor(titled.id,
                                                                  hide(windows, titled.id), false));

    // The count is set directly in place of running an import; a non-zero value must hold the
    // editor although the window is hidden.
    attachmentIntake(*windows.shownTextView(importing.id)).inFlightFileImportCount = 1;
    EXPECT_FALSE(windows.room<LiveEditorBudget>().canUnloadEditor(
        importing.id, hide(windows, importing.id), false));
}

TEST_F(EditorUnloadTest, AnUnloadedNoteGetsItsEditorBackWhenAskedForOrBroughtForward)
{
    const NoteRecord inserted = note(QStringLiteral("inserted"), {100, 200, 330, 480});
    const NoteRecord keyed = note(QStringLiteral("keyed"), {500, 200, 330, 480});
    const NoteRecord shown = note(QStringLiteral("shown"), {900, 200, 330, 480});
    TestDesktop &windows = startWithNotes({inserted, keyed, shown});
    for (const NoteRecord &record : {inserted, keyed, shown}) {
        NoteWindow &noteWindow = hide(windows, record.id);
        ASSERT_TRUE(windows.room<LiveEditorBudget>().canUnloadEditor(record.id, noteWindow, false));
        windows.room<LiveEditorBudget>().unloadEditor(record.id, noteWindow,
                                                      LiveEditorBudget::hiddenSnapshotLimit);
        ASSERT_TRUE(windows.room<LiveEditorBudget>().editorUnloadedNoteIDs.contains(record.id));
    }

    // An insertion lands in the rebuilt editor and reaches the note.
    windows.room<NoteInserts>().insertDivider(inserted.id);
    ASSERT_NE(windows.shownTextView(inserted.id), nullptr);
    EXPECT_EQ(dividersOf(*windows.shownTextView(inserted.id)).size(), 1);
    // The divider is in the rebuilt editor; the flush carries it to the store, where the next line
    // reads it.
    windows.room<NoteFlush>().flushAllEditors(false);
    EXPECT_EQ(stored(inserted.id).floatingDividers.size(), 1);

    // A window becoming key, or shown again, has its editor before anyone sees the picture.
    windows.room<NoteKeyFocus>().noteWindowDidBecomeKey(keyed.id);
    EXPECT_FALSE(windows.room<LiveEditorBudget>().editorUnloadedNoteIDs.contains(keyed.id));
    EXPECT_NE(windows.shownTextView(keyed.id), nullptr);
    windows.openNoteWindow(shown.id, false, false, false);
    EXPECT_FALSE(windows.room<LiveEditorBudget>().editorUnloadedNoteIDs.contains(shown.id));
    EXPECT_NE(windows.shownTextView(shown.id), nullptr);
}
