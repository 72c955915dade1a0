/*
 * Moves the selection by index, through changed notes or searches and through focus requests, then
 * reads back the selected note, the centred note kept in the state and the loaded full body. A
 * change to the notes or the search is followed by reactToState(), and a focus request by
 * focusRequestDidChange(), which tell the view to catch up with the state. The body provider logs
 * the note and the scheduler's time of each request, which shows whether a selection loaded at
 * once or after a rest. Notes are compared by number, with 0 for none.
 */
#include "FullPictureViewFixture.h"
#include "TestSupport.h"
#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"
#include "library/fullpicture/view/FanCardStage.h"
#include "model/fan/FanCardScrollModel.h"
#include "model/previews/FullPictureThumbnailSource.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

using namespace Qt::StringLiterals;

// The view's selection over a real state: a full-body provider that records which note it was
// asked for and when.
class FullPictureSelectionTest : public FullPictureViewFixture
{
protected:
    void SetUp() override
    {
        // The base runs first, and the provider goes in before a test calls make(), which hands
        // the callbacks to the state and the view.
        FullPictureViewFixture::SetUp();
        recordViewReports();
        callbacks.fanFullPreviewProvider = [this](const QUuid &id) {
            provided.append({fanTestNumber(id), secondsNow()});
            FanFullPreview preview;
            preview.noteID = id;
            return std::optional(preview);
        };
    }

    double secondsNow() const { return scheduler.clock().now().secondsSince(startTime); }
    // What the root does when the state's notes, folders, filter, search or full body change.
    void reactToState()
    {
        // The selection settles on the changed list first, so that the cards are then updated
        // around the note that is centred now.
        view->visibleSnapshotDidChange();
        view->updateCards();
    }
    int selectedNumber() const
    {
        return view->selectedNoteID() ? fanTestNumber(*view->selectedNoteID()) : 0;
    }
    int centredNumber() const
    {
        return state->centeredFanNoteID ? fanTestNumber(*state->centeredFanNoteID) : 0;
    }
    int previewNumber() const
    {
        return state->fanFullPreview() ? fanTestNumber(state->fanFullPreview()->noteID) : 0;
    }

    struct Provided
    {
        int note;
        double atSeconds;
        bool operator==(const Provided &) const = default;
    };
    QList<Provided> provided;
    // The scheduler belongs to the base class and so exists by the time this member is set. Logged
    // times count from here.
    Date startTime = scheduler.clock().now();
};

TEST_F(FullPictureSelectionTest, ADeletedOrFilteredOutCentreIsReplacedByTheCardInItsPlace)
{
    notes = fanTestNotes(4);
    make(3);
    ASSERT_EQ(selectedNumber(), 4);

    // The last card goes: the new last one is centred.
    state->setAllNotes(fanTestNotes(3));
    // Index 3 no longer exists with three notes left, so the selection comes down to index 2.
    reactToState();
    EXPECT_EQ(selectedNumber(), 3);
    EXPECT_EQ(view->selectedIndex(), 2);
    EXPECT_EQ(centredNumber(), 3);

    // A card in the middle goes: its right neighbour moves into its place.
    view->selectFanIndex(1, false);
    state->setAllNotes({fanTestNote(1), fanTestNote(3)});
    reactToState();
    EXPECT_EQ(selectedNumber(), 3);
    EXPECT_EQ(view->selectedIndex(), 1);

    // The centred card moves: it stays centred where it now is.
    state->setAllNotes({fanTestNote(3), fanTestNote(1), fanTestNote(2)});
    // The identifier decides here and not the index: note 3 is still in the list, so the index
    // goes from 1 to 0 to follow it.
    reactToState();
    EXPECT_EQ(selectedNumber(), 3);
    EXPECT_EQ(view->selectedIndex(), 0);

    state->setAllNotes({});
    reactToState();
    EXPECT_EQ(view->selectedNoteID(), std::nullopt);
    EXPECT_EQ(state->centeredFanNoteID, std::nullopt);
    EXPECT_EQ(view->selectedIndex(), 0);
}

TEST_F(FullPictureSelectionTest, OnlyANewQueryCentresTheFirstResult)
{
    // "cafe" matches notes 2 and 3, so note 2 stands at index 0 of the results but at index 1 of
    // the whole list.
    notes = {fanTestNote(1, u"Tea"_s), fanTestNote(2, u"Cafe au lait"_s),
             fanTestNote(3, u"cafe menu"_s), fanTestNote(4, u"Juice"_s)};
    make(0);

    state->setSearchText(u"cafe"_s);
    reactToState();
    EXPECT_EQ(selectedNumber(), 2);
    EXPECT_EQ(view->selectedIndex(), 0);

    // Leaves the first result, so that a spelling taken for a new query would show by jumping back
    // to note 2.
    view->stepSelection(1, true);
    ASSERT_EQ(selectedNumber(), 3);
    // These differ from the query before them in case, accent or outer spaces alone, which does
    // not make a new query.
    for (const QString &same : {u"Cafe "_s, u"CAFÉ"_s, u"  café"_s}) {
        state->setSearchText(same);
        reactToState();
        EXPECT_EQ(selectedNumber(), 3) << same.toStdString();
        EXPECT_EQ(view->selectedIndex(), 1);
    }

    // No results: nothing is centred.
    state->setSearchText(u"cafe zz"_s);
    reactToState();
    EXPECT_EQ(view->selectedNoteID(), std::nullopt);
    EXPECT_EQ(state->centeredFanNoteID, std::nullopt);
    EXPECT_EQ(view->selectedIndex(), 0);
    EXPECT_TRUE(view->cardStage().cards().isEmpty());
}

TEST_F(FullPictureSelectionTest, ASearchWhoseFirstResultIsCentredKeepsItWithoutANewSelection)
{
    notes = {fanTestNote(1, u"Tea"_s), fanTestNote(2, u"Menu"_s), fanTestNote(3, u"Juice"_s)};
    // Note 2 is centred before the search and is also its first result, so its index changes from
    // 1 to 0 while the selected note stays.
    make(1);
    state->setSearchText(u"menu"_s);
    reactToState();
    EXPECT_EQ(selectedNumber(), 2);
    EXPECT_EQ(view->selectedIndex(), 0);
    EXPECT_TRUE(provided.isEmpty()) << "no animated selection, so no full body at once";

    // Clearing the search keeps the centred note where it stands in the whole list.
    state->setSearchText(QString());
    reactToState();
    EXPECT_EQ(selectedNumber(), 2);
    EXPECT_EQ(view->selectedIndex(), 1);
}

TEST_F(FullPictureSelectionTest, AFullBodyLoadsOnlyWhereAQuickSelectionCameToRest)
{
    notes = fanTestNotes(5);
    make(0);

    // Note 2 is selected at 0 s and note 3 at 0.2 s, which starts the wait again. At 0.54 s
    // nothing has loaded; by 0.56 s note 3 has. The wait is thus 0.35 s from the last selection,
    // and note 2, which would have been due at 0.35 s, is passed over.
    view->selectFanIndex(1, false);
    scheduler.advanceSeconds(0.2);
    view->selectFanIndex(2, false);
    scheduler.advanceSeconds(0.34);
    EXPECT_TRUE(provided.isEmpty());
    scheduler.advanceSeconds(0.02);
    ASSERT_EQ(provided.size(), 1);
    EXPECT_EQ(provided.front().note, 3);
    // The scheduler runs work at its due time and not at the end of the advance, so the log reads
    // 0.55 and not 0.56.
    EXPECT_NEAR(provided.front().atSeconds, 0.55, 0.001);
    EXPECT_EQ(previewNumber(), 3);
    EXPECT_FALSE(view->fanCardEngaged());
    // The loaded body reaches the card's inputs when the cards are updated.
    reactToState();
    ASSERT_TRUE(view->cardStage().card(fanTestID(3)));
    EXPECT_TRUE(view->cardStage().card(fanTestID(3))->inputs().fullBody);

    // An animated selection loads at once and engages the card; the old body goes.
    view->selectFanIndex(4, true);
    EXPECT_EQ(provided.back().note, 5);
    EXPECT_EQ(previewNumber(), 5);
    EXPECT_TRUE(view->fanCardEngaged());
    EXPECT_TRUE(view->cardStage().card(fanTestID(5))->inputs().fullBodyActive);
    // Well past the 0.35 s wait, so a delayed load left over from the animated selection would
    // show up as a third entry.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(provided.size(), 2) << "nothing is loaded twice";

    // Moving on without animation lets go of the old body at once.
    view->selectFanIndex(3, false);
    EXPECT_EQ(state->fanFullPreview(), std::nullopt);
    EXPECT_FALSE(view->fanCardEngaged());
}

TEST_F(FullPictureSelectionTest, AWarmingThatOutlivedItsNoteDoesNothing)
{
    notes = fanTestNotes(3);
    make(0);
    view->selectFanIndex(1, false);
    // The note leaves the list before its body loads; its neighbour takes the centre and waits
    // its own turn.
    state->setAllNotes({fanTestNote(1), fanTestNote(3)});
    reactToState();
    ASSERT_EQ(selectedNumber(), 3);
    // Empties the log so that it holds just what loads after the change of centre.
    provided.clear();
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(std::ranges::none_of(provided, [](const Provided &p) { return p.note == 2; }));

    // A missing provider leaves the card without a body.
    state->fanFullPreviewProvider = nullptr;
    // The provider was cleared in the state because make() gave the state its own copy; clearing
    // the one in `callbacks` would not reach it.
    view->selectFanIndex(0, true);
    EXPECT_EQ(state->fanFullPreview(), std::nullopt);
    EXPECT_FALSE(view->fanCardEngaged());
}

TEST_F(FullPictureSelectionTest, AnIndexOutsideTheListIsIgnoredUnlessTheListIsEmpty)
{
    notes = fanTestNotes(3);
    make(1);
    // Valid indices are 0 to 2, so these lie just below, just above and far above. An animated
    // selection would load a body at once, which makes the empty log below a proof that nothing
    // was selected.
    for (int index : {-1, 3, 40}) {
        view->selectFanIndex(index, true);
        EXPECT_EQ(selectedNumber(), 2);
        EXPECT_EQ(view->selectedIndex(), 1);
    }
    EXPECT_TRUE(provided.isEmpty());

    state->setAllNotes({});
    // With an empty list even an impossible index has an effect: it clears the selection.
    // reactToState() is not called here, so this call does it alone.
    view->selectFanIndex(5, true);
    EXPECT_EQ(view->selectedNoteID(), std::nullopt);
    EXPECT_EQ(view->selectedIndex(), 0);
    EXPECT_EQ(view->effectiveSelectedIndex(), 0);
}

TEST_F(FullPictureSelectionTest, AFocusRequestCentresItsNoteOnceTheFilterShowsIt)
{
    const NoteFolder work{fanTestID(100), u"Work"_s};
    folders = {work};
    // The filter shows notes 1 and 3, at indices 0 and 1.
    notes = {fanTestNote(1, {}, {work.id}), fanTestNote(2), fanTestNote(3, {}, {work.id})};
    filter = FolderFilter::folder(work.id);
    make(0);

    // Hidden by the folder filter: nothing changes, and the request stays.
    state->setFocusRequest(fanTestID(2));
    view->focusRequestDidChange();
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(selectedNumber(), 1);
    EXPECT_EQ(state->focusRequest(), fanTestID(2));

    state->setFocusRequest(fanTestID(3));
    view->focusRequestDidChange();
    EXPECT_EQ(selectedNumber(), 3);
    EXPECT_EQ(previewNumber(), 3) << "a focus request selects with animation";
    EXPECT_EQ(state->focusRequest(), fanTestID(3)) << "cleared on the next turn";
    // The request is cleared by scheduled work and not inside the call, so it is still set when
    // focusRequestDidChange() returns.
    scheduler.runDue();
    EXPECT_EQ(state->focusRequest(), std::nullopt);
}

TEST_F(FullPictureSelectionTest, MovingTheSelectionDropsThumbnailsFarFromIt)
{
    // Note n holds a picture keyed "fan-thumb-n".
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const auto sourceOf = [&png](int n) {
        return FullPictureThumbnailSource{u"fan-thumb-%1"_s.arg(n),
                                          FullPictureThumbnailSource::ImageData{png}, std::nullopt,
                                          std::nullopt};
    };
    for (int n = 1; n <= 12; ++n) {
        NotePreview note = fanTestNote(n);
        FloaterThumb floater;
        floater.thumbnailSource = sourceOf(n);
        note.floaters = {floater};
        notes.append(note);
    }
    FullPictureThumbnailCache &cache = FullPictureThumbnailCache::shared();
    // Notes 6 and 7 lie on the two sides of the limit. With note 12 selected, note 7 is five
    // places away and stays, while note 6 is six away and goes.
    for (int n : {1, 6, 7, 12}) {
        bool answered = false;
        QObject context;
        cache.loadImage(sourceOf(n), &context, [&answered](const QImage &) { answered = true; });
        // The answer may come through the event loop, so the test waits for it. Without a filled
        // cache the later checks for dropped pictures would prove nothing.
        ASSERT_TRUE(processEventsUntil([&answered] { return answered; }));
        ASSERT_TRUE(cache.cachedImage(sourceOf(n)));
    }
    make(0);

    view->selectFanIndex(11, false);
    EXPECT_FALSE(cache.cachedImage(sourceOf(1)));
    EXPECT_FALSE(cache.cachedImage(sourceOf(6)));
    EXPECT_TRUE(cache.cachedImage(sourceOf(7)));
    EXPECT_TRUE(cache.cachedImage(sourceOf(12)));
    // The cache is shared, so its pictures would otherwise still be there for later tests.
    cache.removeAll();
}
