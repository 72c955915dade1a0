/*
 * Checks when a note's stored preview has to be made again. The tests start from a record whose
 * stored copy is current, change one thing and ask whether the copy is stale. The stored body, its
 * RTF and the date it was made for are compared with the note; an entry in the preview cache or a
 * lock on the note can settle the matter first. A separate check looks for gold stars stored
 * without their colour.
 */
#include "model/codeblocks/CodeSnippet.h"
#include "model/note/record/NoteRecord.h"
#include "model/previews/NotePreviewCache.h"
#include "model/previews/PreviewColors.h"
#include "model/previews/StoredPreviewFreshness.h"
#include "model/previews/StoredPreviewRtf.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Serves as the note's version: a stored or cached preview is current when its date equals this
// one.
const Date modified(1000);

// A note whose stored copy is current: attributed, made for its version.
NoteRecord current()
{
    NoteRecord record;
    record.id = QUuid::createUuid();
    record.modifiedAt = modified;
    record.previewBodyText = u"Body"_s;
    record.previewAttributedRTF = StoredPreviewRtf::encode(AttributedText(u"Body"_s), false);
    record.previewGeneratedAt = modified;
    return record;
}

// Makes a note with three of five stars in gold. The flag decides whether the stored RTF colours
// those three; the two hollow ones stay plain either way.
NoteRecord goldRated(bool storedInGold)
{
    NoteRecord record = current();
    InlineRating rating = InlineRating::make();
    rating.value = 3;
    rating.isGold = true;
    record.inlineRatings = {rating};
    const QString stars = InlineRating::starText(5, 3);
    record.previewBodyText = stars;
    TextAttributes gold;
    if (storedInGold)
        gold.set(TextAttribute::ForegroundColor, PreviewColors::ratingGold);
    AttributedText text(stars.first(3), gold);
    text.append(stars.sliced(3), {});
    record.previewAttributedRTF = StoredPreviewRtf::encode(text, false);
    return record;
}

} // namespace

TEST(StoredPreviewFreshness, StoredFieldsDecide)
{
    struct Case
    {
        const char *name;
        // Applied to a fresh current record, so cases do not affect each other.
        std::function<void(NoteRecord &)> change;
        bool stale;
    };
    const QList<Case> cases = {
        {"current", [](NoteRecord &) {}, false},
        {"made for another version",
         [](NoteRecord &r) { r.previewGeneratedAt = modified.addingSeconds(1); }, true},
        {"never made", [](NoteRecord &r) { r.previewGeneratedAt.reset(); }, true},
        {"no body", [](NoteRecord &r) { r.previewBodyText.reset(); }, true},
        {"a body without RTF", [](NoteRecord &r) { r.previewAttributedRTF.reset(); }, true},
        {"an empty body without RTF",
         [](NoteRecord &r) {
             // An empty body has nothing to style, so it may lack the RTF that a body with text
             // needs.
             r.previewBodyText = QString();
             r.previewAttributedRTF.reset();
         },
         false},
        {"RTF without the marker",
         [](NoteRecord &r) { r.previewAttributedRTF = QByteArray("{\\rtf1 Body}"); }, true},
        {"a footnote the body does not mark",
         [](NoteRecord &r) { r.inlineFootnotes = {InlineFootnote{}}; }, true},
        {"a footnote beside a code block",
         [](NoteRecord &r) {
             // With a code block in the note, the missing footnote mark no longer makes the copy
             // stale.
             r.inlineFootnotes = {InlineFootnote{}};
             r.codeBlocks = {CodeSnippet{}};
         },
         false},
        {"a tally the body does not show", [](NoteRecord &r) { r.inlineTallies = {InlineTally{}}; },
         true},
        {"a tally the body shows",
         [](NoteRecord &r) {
             r.inlineTallies = {InlineTally{}};
             r.previewBodyText = u"\u2212 7 +"_s;
         },
         false},
    };
    // The cache has no entry for these notes, so the outcome rests on the record alone.
    const NotePreviewCache empty;
    for (const Case &c : cases) {
        NoteRecord record = current();
        c.change(record);
        EXPECT_EQ(StoredPreviewFreshness::storedPreviewIsStale(record, empty), c.stale) << c.name;
    }
}

TEST(StoredPreviewFreshness, LockedNotesAndCurrentCacheEntriesAreNeverStale)
{
    NoteRecord record = current();
    // Makes the stored copy stale, so that a later false can come from the cache alone.
    record.previewGeneratedAt.reset();
    NotePreviewCache cache;
    EXPECT_TRUE(StoredPreviewFreshness::storedPreviewIsStale(record, cache));
    // An entry five seconds older than the note belongs to an earlier version and must not count.
    cache.insert(record.id, modified.addingSeconds(-5), {});
    EXPECT_TRUE(StoredPreviewFreshness::storedPreviewIsStale(record, cache));
    cache.insert(record.id, modified, {});
    EXPECT_FALSE(StoredPreviewFreshness::storedPreviewIsStale(record, cache));

    NoteRecord locked = current();
    locked.isLocked = true;
    // A missing body makes an unlocked note stale, as shown above; the lock has to win over it.
    locked.previewBodyText.reset();
    EXPECT_FALSE(StoredPreviewFreshness::storedPreviewIsStale(locked, NotePreviewCache()));
}

TEST(StoredPreviewFreshness, GoldStarsMustBeStoredInGold)
{
    EXPECT_TRUE(StoredPreviewFreshness::storedPreviewMissesGoldRating(goldRated(false)));
    EXPECT_FALSE(StoredPreviewFreshness::storedPreviewMissesGoldRating(goldRated(true)));
    NoteRecord noStar = goldRated(false);
    // The body still shows three stars without gold, but a rating of 0 has no star to colour, so
    // nothing is missed.
    noStar.inlineRatings.first().value = 0;
    EXPECT_FALSE(StoredPreviewFreshness::storedPreviewMissesGoldRating(noStar));
}
