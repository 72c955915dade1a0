/*
 * Saves the visible note windows as a named layout and applies stored layouts to open and closed
 * notes. Tests act through ArrangeCommands but read or plant the JSON bytes in the defaults
 * themselves, so the stored form is checked as well as the behaviour. Planted bytes go in before
 * start(). Applied frames are checked either as the targets of the flights or on the windows after
 * landAll().
 */
#include "ArrangeFixture.h"
#include "model/arrange/SavedArrangeLayoutJson.h"
#include "model/arrange/SavedArrangeLayoutStore.h"
#include "platform/desktop/DisplayNumber.h"
#include "stacks/StackController.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "windows/services/SavedLayoutListing.h"
#include "windows/window/reach/NoteWindowFrame.h"

class SavedLayoutsTest : public ArrangeFixture
{
protected:
    NoteRecord front = viewedNote(QStringLiteral("front"), {500, 100, 300, 300}, 690000002);
    NoteRecord back = viewedNote(QStringLiteral("back"), {100, 100, 300, 400}, 690000001);

    // Decodes the bytes in the defaults directly, so the result doesn't depend on what
    // savedLayouts() reports.
    QList<SavedArrangeLayout> storedLayouts() const
    {
        return SavedArrangeLayoutJson::decode(
                   defaults.value<QByteArray>(SavedArrangeLayoutStore::key).value_or(QByteArray()))
            .layouts;
    }
};

TEST_F(SavedLayoutsTest, SavingKeepsEveryVisibleFrameOfTheScreenUnderANewID)
{
    start({front, back});
    // A stacked member is saved where it rests in its pile.
    QHash<QUuid, Rect> piled = controller().layout();
    // The note's own frame is at (100, 100), while the entry expected below is at (28, 400). The
    // controller's layout therefore decides what is saved, not the note's frame.
    piled.insert(back.id, Rect(28, 400, 300, 400));
    controller().setLayout(piled);

    // Only the ends of a name are trimmed: "  Desk  plan \n" keeps its inner double space. A name
    // of nothing but white space becomes "Layout".
    controller().arrangeCommands().saveCurrentLayout(QStringLiteral("  Desk  plan \n"));
    controller().arrangeCommands().saveCurrentLayout(QStringLiteral(" \n"));

    const QList<SavedArrangeLayout> layouts = storedLayouts();
    ASSERT_EQ(layouts.size(), 2);
    // Saving an unchanged arrangement again adds a second layout with its own id; it doesn't
    // replace the first.
    EXPECT_NE(layouts[0].id, layouts[1].id);
    EXPECT_EQ(layouts[0].name, QStringLiteral("Desk  plan"));
    EXPECT_EQ(layouts[1].name, QStringLiteral("Layout"));
    EXPECT_EQ(layouts[0].savedAt, scheduler.clock().now());
    const std::optional<quint64> display = DisplayNumber::forName(u"DP-1");
    EXPECT_EQ(layouts[0].entries,
              (QList<SavedArrangeLayout::Entry>{{front.id, front.frame, display},
                                                {back.id, Rect(28, 400, 300, 400), display}}));
    const QList<SavedLayoutListing> listed = controller().arrangeCommands().savedLayouts();
    ASSERT_EQ(listed.size(), 2);
    // The listing keeps the stored order, so the second entry is the same layout in both.
    EXPECT_EQ(listed[1].id, layouts[1].id);
    EXPECT_EQ(listed[1].name, QStringLiteral("Layout"));
}

TEST_F(SavedLayoutsTest, SavingWithNoVisibleWindowStoresNothing)
{
    start({front});
    // The window still exists but is hidden, and visibility decides what is saved.
    desktop->windowWidget(front.id)->hide();
    controller().arrangeCommands().saveCurrentLayout(QStringLiteral("Empty"));
    // The key stays absent; not even an empty list is written.
    EXPECT_FALSE(defaults.contains(SavedArrangeLayoutStore::key));
    EXPECT_TRUE(controller().arrangeCommands().savedLayouts().isEmpty());
}

TEST_F(SavedLayoutsTest, ApplyingReopensClosedNotesAtTheirFramesAndSkipsGoneOnes)
{
    NoteRecord closed = note(QStringLiteral("closed"), {900, 100, 300, 300}, false);
    const QUuid gone = QUuid::createUuid();
    // The entry for a note that doesn't exist comes first, so skipping it must not stop the two
    // after it. `back` has no entry at all.
    const SavedArrangeLayout saved{QUuid::createUuid(),
                                   QStringLiteral("Morning"),
                                   Date(700000000),
                                   {{gone, Rect(20, 20, 300, 300), std::nullopt},
                                    {closed.id, Rect(600, 400, 320, 330), std::nullopt},
                                    {front.id, Rect(40, 500, 300, 300), 5}}};
    defaults.setValue(SavedArrangeLayoutStore::key, SavedArrangeLayoutJson::encode({saved}));
    start({front, back, closed});
    ASSERT_FALSE(desktop->window(closed.id));

    controller().arrangeCommands().applySavedLayout(saved.id);

    // The window and the open flag are there as soon as the call returns, while the frames are
    // checked only after the flights have landed.
    ASSERT_TRUE(desktop->window(closed.id));
    EXPECT_TRUE(stored(closed.id).isOpen);
    EXPECT_FALSE(desktop->window(gone));
    landAll();
    EXPECT_EQ(noteWindowFrame(*desktop->window(closed.id)), Rect(600, 400, 320, 330));
    EXPECT_EQ(noteWindowFrame(*desktop->window(front.id)), Rect(40, 500, 300, 300));
    // A note the layout doesn't mention stays open where it was.
    EXPECT_EQ(noteWindowFrame(*desktop->window(back.id)), back.frame);

    // An unknown id does nothing.
    animator->legs.clear();
    // The recorded flights were cleared just before, so a single new one would show here.
    controller().arrangeCommands().applySavedLayout(QUuid::createUuid());
    EXPECT_TRUE(animator->legs.isEmpty());
}

TEST_F(SavedLayoutsTest, AFrameFarOffScreenIsBroughtBackOntoTheScreenBeforeItIsApplied)
{
    // A frame is stored as [[x, y], [width, height]], so this one starts at 1e12 on both axes and
    // is 1e12 wide but only 300 tall.
    const QByteArray bytes =
        QStringLiteral(R"([{"id":"%1","name":"Far","savedAt":1,"entries":[)"
                       R"({"noteID":"%2","frame":[[1e12,1e12],[1e12,300]]}]}])")
            .arg(QUuid::createUuid().toString(QUuid::WithoutBraces),
                 front.id.toString(QUuid::WithoutBraces))
            .toUtf8();
    defaults.setValue(SavedArrangeLayoutStore::key, bytes);
    start({front});

    controller().arrangeCommands().applySavedLayout(
        controller().arrangeCommands().savedLayouts().value(0).id);

    const Rect target = flownTargets().value(front.id);
    // The negative inset widens the area by half a point on each side, so an origin on the very
    // edge still counts. The two checks that follow bound the far edges, which a frame still 1e12
    // wide could not meet.
    EXPECT_TRUE(visibleFrame.insetBy(-0.5, -0.5).contains(target.origin)) << target.x();
    EXPECT_LE(target.maxX(), visibleFrame.maxX());
    EXPECT_LE(target.maxY(), visibleFrame.maxY());
}

TEST_F(SavedLayoutsTest, UnreadableStoredLayoutsAreKeptAsideByTheNextSave)
{
    defaults.setValue(SavedArrangeLayoutStore::key, QByteArray("{not a list"));
    start({front});
    EXPECT_TRUE(controller().arrangeCommands().savedLayouts().isEmpty());
    // Reading alone moves nothing; the bytes are put aside only when a save is about to replace
    // them.
    EXPECT_FALSE(defaults.contains(SavedArrangeLayoutStore::unreadableKey));

    controller().arrangeCommands().saveCurrentLayout(QStringLiteral("Fresh"));

    // The old bytes are kept unchanged under their own key, and the main key then holds the new
    // layout alone.
    EXPECT_EQ(defaults.value<QByteArray>(SavedArrangeLayoutStore::unreadableKey),
              QByteArray("{not a list"));
    ASSERT_EQ(storedLayouts().size(), 1);
    EXPECT_EQ(storedLayouts()[0].name, QStringLiteral("Fresh"));
}
