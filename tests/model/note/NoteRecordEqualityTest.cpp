/*
 * Fixes what equality means for note records and locked payloads, and how a record takes over
 * selected parts of another. Equality is stricter than it looks in some fields (absent against
 * empty, list order, NaN) and looser in others (set order, identifiers of calculations, composed
 * against decomposed text). The merge tests show the opposite concern: only certain properties are
 * copied, matched by identifier, and the rest of the target stays. Most cases start from
 * fullNote(), so the fields being changed must be filled in there.
 */
#include "NoteRecordTestSupport.h"
#include "model/note/LockedNotePayload.h"

#include <cmath>

using namespace NoteTesting;

TEST(NoteRecordEqualityTest, EveryFieldCounts)
{
    const NoteRecord base = fullNote();
    ASSERT_TRUE(base.isEqual(NoteRecord(base)));
    // Changes a single field per entry, so a failure names the field that the comparison misses. A
    // field added to the record needs an entry here.
    const std::function<void(NoteRecord &)> changes[] = {
        [](NoteRecord &n) { n.isOpen = !n.isOpen; },
        [](NoteRecord &n) { n.frame.origin.x += 1; },
        [](NoteRecord &n) { n.isBodyUnsealed = true; },
        [](NoteRecord &n) { n.lastViewedAt = n.lastViewedAt.addingSeconds(1); },
        [](NoteRecord &n) { n.previewGeneratedAt.reset(); },
        [](NoteRecord &n) { n.headingRuns.reset(); },         // absent against empty
        [](NoteRecord &n) { n.richTextData = QByteArray(); }, // empty against absent
        [](NoteRecord &n) { n.customTextColorHex.reset(); },
        [](NoteRecord &n) { n.lockedAttachmentSidecarIDs = QList<QUuid>(); },
        [](NoteRecord &n) { n.fontChoice.displayName += u'x'; },
        [](NoteRecord &n) { n.liveCalcs[0].snapshot = QStringLiteral("5"); },
        [](NoteRecord &n) { n.unknownMembers.insert(QStringLiteral("future"), 1); },
        [](NoteRecord &n) { n.floatingImages.append(n.floatingImages[0]); },
    };
    for (qsizetype i = 0; i < qsizetype(std::size(changes)); ++i) {
        // Starts again from base on each round; otherwise an earlier change would hide a field
        // that is not compared.
        NoteRecord changed = base;
        changes[i](changed);
        EXPECT_FALSE(changed.isEqual(base)) << "change " << i;
        EXPECT_FALSE(base.isEqual(changed)) << "change " << i;
    }
}

TEST(NoteRecordEqualityTest, SetsIdentifiersOfCalculationsAndCanonicalText)
{
    NoteRecord a = fullNote();
    a.folderIDs = {uuid(1), uuid(2), uuid(3)};
    a.lockedAttachmentSidecarIDs = QList<QUuid>{uuid(1), uuid(2)};
    NoteRecord b = a;
    // Folder identifiers form a set, so their order means nothing.
    b.folderIDs = {uuid(3), uuid(1), uuid(2)};
    b.liveCalcs[0].id = uuid(77);
    // The first title holds one code point for the accented letter, the second an e followed by a
    // combining accent. They differ as strings but are canonically equivalent.
    a.title = QStringLiteral("Caf\u00E9");
    b.title = QStringLiteral("Cafe\u0301");
    EXPECT_TRUE(a.isEqual(b));

    // The sidecar identifiers are a list, so here the same members in another order do count as a
    // change.
    b.lockedAttachmentSidecarIDs = QList<QUuid>{uuid(2), uuid(1)};
    EXPECT_FALSE(a.isEqual(b));
}

TEST(NoteRecordEqualityTest, NaNEqualsNothing)
{
    NoteRecord note = fullNote();
    // A record holding NaN is unequal even to its own copy, and -0.0 equals 0.0. Comparing raw
    // bytes would get both cases wrong.
    note.opacity = std::nan("");
    EXPECT_FALSE(note.isEqual(NoteRecord(note)));
    note.opacity = -0.0;
    NoteRecord positive = note;
    positive.opacity = 0.0;
    EXPECT_TRUE(note.isEqual(positive));
}

TEST(NoteRecordEqualityTest, PayloadEquality)
{
    const LockedNotePayload payload = LockedNotePayload::fromNote(fullNote());
    LockedNotePayload other = payload;
    EXPECT_TRUE(payload.isEqual(other));
    other.headingRuns.reset();
    EXPECT_FALSE(payload.isEqual(other));
}

namespace {

FloatingMindMap mindMap(int id, double pan, const char *title)
{
    FloatingMindMap map;
    map.id = uuid(id);
    map.panX = pan;
    map.panY = pan;
    map.zoom = pan;
    map.title = QString::fromLatin1(title);
    return map;
}

} // namespace

TEST(NoteRecordMergeTest, MindMapsTakeTheSourcesViewState)
{
    NoteRecord target;
    target.floatingMindMaps = {mindMap(1, 1, "A"), mindMap(2, 2, "B")};
    NoteRecord source;
    // Two entries share the identifier 1 and the first wins, so pan and zoom become 7 and not 8.
    // Map 3 is not added, because the target decides which maps exist, and title "A" stays.
    source.floatingMindMaps = {mindMap(1, 7, "A2"), mindMap(1, 8, "second"), mindMap(3, 9, "C")};
    target.mergeMindMapsByID(source);
    ASSERT_EQ(target.floatingMindMaps.size(), 2);
    EXPECT_EQ(target.floatingMindMaps[0].panX, 7);
    EXPECT_EQ(target.floatingMindMaps[0].zoom, 7);
    EXPECT_EQ(target.floatingMindMaps[0].title, QStringLiteral("A"));
    EXPECT_EQ(target.floatingMindMaps[1], mindMap(2, 2, "B"));

    NoteRecord unchanged = target;
    unchanged.mergeMindMapsByID(NoteRecord());
    EXPECT_TRUE(unchanged.isEqual(target));
}

TEST(NoteRecordMergeTest, RecognizedTextFollowsTheSourceEvenWhenAbsent)
{
    NoteRecord target;
    target.floatingImages = {image(uuid(1), QStringLiteral("png")),
                             image(uuid(2), QStringLiteral("png"))};
    target.floatingImages[0].recognizedText = QStringLiteral("old");
    target.floatingImages[1].recognizedText = QStringLiteral("kept");
    NoteRecord source;
    // Image 1 is in the source without recognized text, which clears "old". Image 2 is missing
    // from the source, so "kept" is left alone.
    source.floatingImages = {image(uuid(1), QStringLiteral("png"))};
    target.mergeImageRecognizedTextByID(source);
    EXPECT_EQ(target.floatingImages[0].recognizedText, std::nullopt);
    EXPECT_EQ(target.floatingImages[1].recognizedText, QStringLiteral("kept"));
}
