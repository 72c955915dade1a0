/*
 * Checks the life of a note's preview body: it is built from the text, written back to the store,
 * served again while current, and warmed up in slices at launch. The tests call previewBody,
 * persistStoredPreview, warmPreviewsAtLaunch and fanFullPreview, then read the record back with
 * stored() to see what was written. Freshness rests on comparing previewGeneratedAt with the
 * note's modifiedAt, so writing a preview must leave modifiedAt alone.
 */
#include "../WindowsFixture.h"
#include "FullPictureSteps.h"
#include "model/codeblocks/CodeSnippet.h"
#include "model/inline/InlineTally.h"
#include "model/previews/NotePreviewPair.h"
#include "model/previews/StoredPreviewRtf.h"
#include "model/previews/fan/FanFullPreview.h"
#include "model/richtext/StoredRichText.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/previews/NotePreviews.h"

using namespace Qt::StringLiterals;

namespace {

class NotePreviewsTest : public WindowsFixture
{
protected:
    static NoteRecord closedNote(const QString &text)
    {
        return note(text, Rect(40, 40, 330, 480), false);
    }

    // The plain text and the rich data come from the same AttributedText, so the two cannot
    // disagree.
    static NoteRecord richNote(const AttributedText &text)
    {
        NoteRecord record = closedNote(text.text());
        record.richTextDataV2 = StoredRichText::richTextDataV2(text);
        return record;
    }

};

TextAttributes bold()
{
    TextAttributes attributes;
    attributes.set(TextAttribute::FontWeight, qint64(700));
    attributes.set(TextAttribute::FontSize, 18.0);
    return attributes;
}

} // namespace

TEST_F(NotePreviewsTest, ARebuiltPreviewIsStoredWithoutChangingTheNote)
{
    AttributedText text(u"Plan "_s);
    text.append(u"today"_s, bold());
    const NoteRecord seeded = richNote(text);
    seedNotes({seeded});
    startDesktop();

    // previewBody both returns the pair and writes it to the store, so the record has to be read
    // again afterwards.
    const NotePreviewPair pair = desktop->room<NotePreviews>().previewBody(stored(seeded.id));
    EXPECT_EQ(pair.body, u"Plan today"_s);
    ASSERT_TRUE(pair.attributed);
    const NoteRecord after = stored(seeded.id);
    EXPECT_EQ(after.modifiedAt, seeded.modifiedAt);
    EXPECT_EQ(after.previewBodyText, u"Plan today"_s);
    // The stamp is the note's own modification time, not the time of the rebuild. An edit that
    // changes modifiedAt thus makes the stored copy stale.
    EXPECT_EQ(after.previewGeneratedAt, seeded.modifiedAt);
    ASSERT_TRUE(after.previewAttributedRTF);
    EXPECT_TRUE(StoredPreviewRtf::isCurrent(*after.previewAttributedRTF));
    EXPECT_FALSE(StoredPreviewRtf::isPlain(*after.previewAttributedRTF));
    EXPECT_FALSE(desktop->room<NotePreviews>().previewNeedsRefresh(after));

    // The same preview again writes nothing.
    int writes = 0;
    QObject::connect(store.get(), &NoteStore::notesChanged, store.get(), [&writes] { ++writes; });
    // Storing the same pair for the same time must not signal notesChanged, or listeners would
    // work for nothing.
    desktop->room<NotePreviews>().persistStoredPreview(seeded.id, seeded.modifiedAt, pair);
    EXPECT_EQ(writes, 0);
}

TEST_F(NotePreviewsTest, ACurrentStoredCopyServesWithoutARebuild)
{
    // The stored copy differs from the text on purpose, so the answer shows which of the two was
    // used.
    NoteRecord seeded = closedNote(u"The text itself"_s);
    seeded.previewBodyText = u"Stored copy"_s;
    seeded.previewAttributedRTF = StoredPreviewRtf::encode(AttributedText(u"Stored copy"_s), true);
    seeded.previewGeneratedAt = seeded.modifiedAt;
    NoteRecord stale = closedNote(u"Fresh\uFFFCtext"_s);
    CodeSnippet snippet;
    snippet.language = u"json"_s;
    snippet.code = u"{}"_s;
    stale.codeBlocks = {snippet};
    stale.previewBodyText = u"Old"_s;
    stale.previewGeneratedAt = stale.modifiedAt.addingSeconds(-1);
    seedNotes({seeded, stale});
    startDesktop();

    // The stamp equals modifiedAt, so the copy is served as it is.
    const NotePreviewPair served = desktop->room<NotePreviews>().previewBody(stored(seeded.id));
    EXPECT_EQ(served.body, u"Stored copy"_s);
    EXPECT_FALSE(served.attributed);
    // Without rich text the plain text is used, its code blocks as labels.
    const NotePreviewPair rebuilt = desktop->room<NotePreviews>().previewBody(stored(stale.id));
    EXPECT_EQ(rebuilt.body, u"Fresh\n[Code \u00B7 json]\ntext"_s);
    EXPECT_FALSE(rebuilt.attributed);
    const NoteRecord after = stored(stale.id);
    EXPECT_EQ(after.previewBodyText, rebuilt.body);
    EXPECT_TRUE(StoredPreviewRtf::isPlain(after.previewAttributedRTF.value()));
}

TEST_F(NotePreviewsTest, LockedAndRedactedNotesAreRebuiltEveryTime)
{
    // Each blacked-out character becomes one block, so "1234" gives four. The stored preview must
    // hold the blocks too, as it would otherwise keep the digits in clear.
    TextAttributes blackout;
    blackout.set(TextAttribute::Blackout, qint64(1));
    AttributedText text(u"PIN "_s);
    text.append(u"1234"_s, blackout);
    const NoteRecord redacted = richNote(text);
    NoteRecord locked = closedNote(u"Secret"_s);
    locked.isLocked = true;
    seedNotes({redacted, locked});
    startDesktop();

    EXPECT_EQ(desktop->room<NotePreviews>().previewBody(stored(redacted.id)).body,
              u"PIN \u2588\u2588\u2588\u2588"_s);
    // Still written, but never answered from what was written.
    EXPECT_EQ(stored(redacted.id).previewBodyText, u"PIN \u2588\u2588\u2588\u2588"_s);
    // The returned pair does not matter here. What counts is that neither a body nor a stamp of a
    // locked note reaches the record.
    desktop->room<NotePreviews>().previewBody(stored(locked.id));
    EXPECT_FALSE(stored(locked.id).previewBodyText);
    EXPECT_FALSE(stored(locked.id).previewGeneratedAt);
}

TEST_F(NotePreviewsTest, TheLaunchWarmUpWorksInSlicesAndStopsForTheOverview)
{
    // Forty notes are far more than two slices can take, so the counts below cannot be capped by
    // running out of notes.
    QList<NoteRecord> notes;
    for (int i = 0; i < 40; ++i)
        notes.append(closedNote(u"Note "_s + QString::number(i)));
    seedNotes(notes);
    startDesktop();
    // Each preview written costs 3 ms: a slice takes the notes that start before 8 ms.
    QObject::connect(store.get(), &NoteStore::notesChanged, store.get(),
                     [this] { scheduler.manualClock().advance(std::chrono::milliseconds(3)); });
    // Counts the notes with a stamp. None has one at the start, so this is the number of previews
    // the warm-up has written.
    const auto warmed = [this] {
        return std::count_if(store->notes().begin(), store->notes().end(),
                             [](const NoteRecord &r) { return r.previewGeneratedAt.has_value(); });
    };

    desktop->room<NotePreviews>().warmPreviewsAtLaunch();
    // Notes can start at 0, 3 and 6 ms; at 9 ms the limit of 8 is passed, so a slice takes three
    // at most.
    const auto firstSlice = warmed();
    EXPECT_GT(firstSlice, 0);
    EXPECT_LE(firstSlice, 3);
    scheduler.runDue();
    EXPECT_EQ(warmed(), 2 * firstSlice);

    // Once the overview shows, the launch warm-up stops for good.
    showFullPicture();
    // The slice that falls due while the overview is open must write nothing, and closing the
    // overview must not start the work again.
    scheduler.runDue();
    closeFullPicture();
    scheduler.runDue();
    EXPECT_EQ(warmed(), 2 * firstSlice);
}

TEST_F(NotePreviewsTest, TheFullPreviewShowsTheWholeBody)
{
    // The body is cut at 24000 characters and an ellipsis is added, so 30000 come back as 24001.
    // Without inline objects there is no text layout.
    NoteRecord longNote = closedNote(QString(30000, u'x'));
    NoteRecord tallied = closedNote(u"Count \u2212 2 +\r\nnext\nlast"_s);
    InlineTally tally;
    tally.id = QUuid::createUuid();
    tally.count = 2;
    tallied.inlineTallies = {tally};
    NoteRecord locked = closedNote(u"Secret"_s);
    locked.isLocked = true;
    seedNotes({longNote, tallied, locked});
    startDesktop();

    const auto full = desktop->room<NotePreviews>().fanFullPreview(longNote.id);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->body, QString(24000, u'x') + QChar(0x2026));
    EXPECT_FALSE(full->attributed);
    EXPECT_FALSE(full->textLayout);

    const auto withTally = desktop->room<NotePreviews>().fanFullPreview(tallied.id);
    ASSERT_TRUE(withTally && withTally->textLayout);
    EXPECT_EQ(withTally->inlineTallies, (QList<FanInlineTallyPreview>{{tally.id, 2}}));
    // A "\r\n" pair stays one line break of its own.
    EXPECT_EQ(withTally->textLayout->paragraphs,
              (QStringList{u"Count \u2212 2 +\r\nnext"_s, u"last"_s}));

    // A locked note gives no full preview until it is unlocked for the session, and neither does
    // an unknown id.
    EXPECT_FALSE(desktop->room<NotePreviews>().fanFullPreview(locked.id));
    desktop->room<ObservedNoteState>().unlockedNoteIDs.insert(locked.id);
    EXPECT_TRUE(desktop->room<NotePreviews>().fanFullPreview(locked.id));
    EXPECT_FALSE(desktop->room<NotePreviews>().fanFullPreview(QUuid::createUuid()));
}
