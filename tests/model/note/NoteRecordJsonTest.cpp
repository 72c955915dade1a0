/*
 * Tests reading note records from JSON and writing them back, including older forms that must be
 * migrated. Keys fall into two groups: for lenient ones a bad value is replaced by a default,
 * while a malformed strict one fails the whole record. Lists sit between the two, as a bad element
 * is skipped and its neighbours are kept. The remaining tests cover what survives a round trip:
 * unknown members do, while an unsealed-body mark and non-finite numbers are not written.
 */
#include "NoteRecordTestSupport.h"

#include <cmath>

using namespace NoteTesting;

TEST(NoteRecordJsonTest, EmptyObjectReadsAsANewNote)
{
    // The two clock readings bracket the read, so the default date can be checked without knowing
    // its exact value.
    const Date before = Date::now();
    const NoteRecord note = read("{}");
    const Date after = Date::now();

    EXPECT_EQ(note.schemaVersion, 1);
    EXPECT_FALSE(note.id.isNull());
    EXPECT_NE(read("{}").id, note.id); // a new identity on every read until written back
    EXPECT_EQ(note.title, QString());
    EXPECT_EQ(note.text, QString());
    EXPECT_EQ(note.color, StickyColor::Yellow);
    EXPECT_EQ(note.opacity, 0.9);
    EXPECT_EQ(note.textOpacity, 0.9);
    EXPECT_TRUE(note.isTextOpacityLinked);
    EXPECT_EQ(note.fontSize, 18);
    EXPECT_TRUE(note.isOpen);
    for (bool flag :
         {note.isFloating, note.isGluedToDesktop, note.showsOnAllSpaces, note.hideHeader,
          note.isChecklist, note.isBulletList, note.isPinned, note.isCollapsed,
          note.bodyWasExplicitlyCleared, note.isLocked, note.isBodyUnsealed})
        EXPECT_FALSE(flag);
    EXPECT_TRUE(note.folderIDs.isEmpty());
    // The three dates are exactly equal, so they must come from one reading of the clock and not
    // from three.
    EXPECT_EQ(note.modifiedAt, note.lastViewedAt);
    EXPECT_EQ(note.contentEditedAt, note.lastViewedAt);
    EXPECT_GE(note.lastViewedAt, before);
    EXPECT_LE(note.lastViewedAt, after);
    EXPECT_EQ(note.frame, Rect(100, 100, 305, 455));
    EXPECT_EQ(note.fontStyle, NoteFontStyle::System);
    EXPECT_EQ(note.fontChoice.id, QStringLiteral("preset:system"));
    EXPECT_EQ(note.customColorHex, std::nullopt);
    EXPECT_FALSE(note.hasContent());
    EXPECT_EQ(note.headingRuns, std::nullopt);
    EXPECT_EQ(note.encryptedPayload, std::nullopt);

    // Absent optional values and migrated keys are not written at all, whereas plain lists appear
    // as empty arrays.
    const QJsonObject json = written(note);
    for (const char *key :
         {"headingRuns", "fontRuns", "inlineKeywords", "textReminderAnchorPositions", "folderID",
          "customColorHex", "encryptedPayload", "previewBodyText", "isBodyUnsealed"})
        EXPECT_FALSE(json.contains(QLatin1StringView(key))) << key;
    for (const char *key : {"codeBlocks", "floatingImages", "liveCalcs", "reminders"})
        EXPECT_EQ(json.value(QLatin1StringView(key)), QJsonArray()) << key;
    // A frame is stored as origin and then size. The "f" wrapper is there only because the helper
    // parses an object, not a bare array.
    EXPECT_EQ(json.value("frame"), object(R"({"f": [[100, 100], [305, 455]]})").value("f"));
    EXPECT_EQ(json.value("id"), Identifier::text(note.id));
}

TEST(NoteRecordJsonTest, FolderMigration)
{
    // The old single folderID is used only if folderIDs cannot be read. An empty list is readable
    // and wins, giving no folder. One bad identifier spoils the entire list, so the third case
    // yields folder 1 and loses 2. The last case merges a repeated identifier and accepts
    // lower-case digits.
    const struct
    {
        const char *json;
        QSet<QUuid> folders;
    } cases[] = {
        {R"({"folderID": "00000000-0000-0000-0000-000000000001"})", {uuid(1)}},
        {R"({"folderIDs": [], "folderID": "00000000-0000-0000-0000-000000000001"})", {}},
        {R"({"folderIDs": ["nope", "00000000-0000-0000-0000-000000000002"],
             "folderID": "00000000-0000-0000-0000-000000000001"})",
         {uuid(1)}},
        {R"({"folderIDs": null, "folderID": "bad"})", {}},
        {R"({"folderIDs": ["00000000-0000-0000-0000-000000000003",
                           "00000000-0000-0000-0000-00000000000a",
                           "00000000-0000-0000-0000-000000000003"]})",
         {uuid(3), *Identifier::parse(u"00000000-0000-0000-0000-00000000000A")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(read(c.json).folderIDs, c.folders) << c.json;

    // Written sorted by identifier text, never as the legacy key.
    NoteRecord note = read(R"({"folderID": "00000000-0000-0000-0000-000000000001"})");
    // A set has no fixed order, so without sorting the same note could be written differently from
    // one time to the next.
    note.folderIDs = {uuid(9), uuid(1),
                      *Identifier::parse(u"00000000-0000-0000-0000-00000000000B")};
    const QJsonObject json = written(note);
    EXPECT_FALSE(json.contains("folderID"));
    EXPECT_EQ(
        json.value("folderIDs").toArray(),
        (QJsonArray{"00000000-0000-0000-0000-000000000001", "00000000-0000-0000-0000-000000000009",
                    "00000000-0000-0000-0000-00000000000B"}));
}

TEST(NoteRecordJsonTest, DateMigration)
{
    // Missing dates are filled from others: with just lastViewedAt at 100, both remaining dates
    // become 100.
    NoteRecord note = read(R"({"lastViewedAt": 100})");
    EXPECT_EQ(note.modifiedAt, Date(100));
    EXPECT_EQ(note.contentEditedAt, Date(100));

    const Date before = Date::now();
    // The edit date takes modifiedAt, 200, in preference to the viewing date. The unreadable
    // viewing date becomes the current time instead of failing the note.
    note = read(R"({"modifiedAt": 200, "lastViewedAt": "yesterday"})");
    EXPECT_EQ(note.contentEditedAt, Date(200));
    EXPECT_GE(note.lastViewedAt, before);
}

TEST(NoteRecordJsonTest, FontChoiceMigration)
{
    // A missing or null choice is derived from the older fontStyle key.
    for (const char *json :
         {R"({"fontStyle": "serif"})", R"({"fontStyle": "serif", "fontChoice": null})"}) {
        const NoteRecord note = read(json);
        EXPECT_EQ(note.fontChoice, NoteFontChoice::forPreset(NoteFontStyle::Serif)) << json;
        EXPECT_EQ(note.fontChoice.id, QStringLiteral("preset:serif"));
    }
    // Once a choice is present it has to be complete: a wrong type, or an object with an
    // identifier and nothing else, fails the record instead of falling back to fontStyle.
    EXPECT_FALSE(NoteRecord::fromJson(object(R"({"fontChoice": 5})")));
    EXPECT_FALSE(NoteRecord::fromJson(object(R"({"fontChoice": {"id": "preset:serif"}})")));
}

TEST(NoteRecordJsonTest, LenientKeysFallBack)
{
    // Each value here has the wrong type or form, and the record still reads with the defaults. A
    // fraction is no version, and a frame lacking its size is replaced as a whole.
    const NoteRecord note = read(R"({"color": "nope", "opacity": "x", "isOpen": 1,
        "schemaVersion": 1.5, "title": 7, "frame": [[1, 2]], "fontStyle": "fancy",
        "isLocked": "yes", "id": "not-an-id"})");
    EXPECT_EQ(note.color, StickyColor::Yellow);
    EXPECT_EQ(note.opacity, 0.9);
    EXPECT_TRUE(note.isOpen);
    EXPECT_EQ(note.schemaVersion, 1);
    EXPECT_EQ(note.title, QString());
    EXPECT_EQ(note.frame, Rect(100, 100, 305, 455));
    EXPECT_EQ(note.fontStyle, NoteFontStyle::System);
    EXPECT_FALSE(note.isLocked);
    EXPECT_FALSE(note.id.isNull());
}

TEST(NoteRecordJsonTest, MalformedStrictKeysFailTheRecord)
{
    for (const char *key :
         {"richTextData", "richTextDataV2", "fontChoice", "customColorHex", "customTextColorHex",
          "encryptedPayload", "lockedAttachmentSidecarIDs", "lockedAttachmentSidecarReferences",
          "previewBodyText", "previewAttributedRTF", "previewGeneratedAt"}) {
        QJsonObject json;
        // An array holding 42 suits none of these keys, not even those that take lists, as a
        // number is neither an identifier nor a reference.
        json.insert(QLatin1StringView(key), QJsonArray{42});
        EXPECT_FALSE(NoteRecord::fromJson(json)) << key;
        // Replaces the bad value under the same key: null counts as absent and is accepted.
        json.insert(QLatin1StringView(key), QJsonValue::Null);
        EXPECT_TRUE(NoteRecord::fromJson(json)) << key;
    }
    EXPECT_FALSE(NoteRecord::fromJson(object(R"({"richTextData": "not base64!"})")));
    // A bad identifier in this list fails the record, while in folderIDs it only discards the
    // list.
    EXPECT_FALSE(NoteRecord::fromJson(object(R"({"lockedAttachmentSidecarIDs": ["nope"]})")));
    EXPECT_FALSE(NoteRecord::fromJson(object(
        R"({"lockedAttachmentSidecarReferences": [{"id": "00000000-0000-0000-0000-000000000001"}]})")));
    for (const QJsonValue &notAnObject : {QJsonValue(QJsonArray()), QJsonValue(5), QJsonValue()})
        EXPECT_FALSE(NoteRecord::fromJson(notAnObject));
}

TEST(NoteRecordJsonTest, CustomColorMigration)
{
    // The last custom colour is taken from the current one if it is missing, null or of the wrong
    // type.
    for (const char *json : {R"({"customColorHex": "#AB12CD"})",
                             R"({"customColorHex": "#AB12CD", "lastCustomColorHex": null})",
                             R"({"customColorHex": "#AB12CD", "lastCustomColorHex": 4})"})
        EXPECT_EQ(read(json).lastCustomColorHex, QStringLiteral("#AB12CD")) << json;
    // A readable value is kept even when the note has no custom colour at present.
    EXPECT_EQ(read(R"({"lastCustomColorHex": "123456"})").lastCustomColorHex,
              QStringLiteral("123456"));
}

TEST(NoteRecordJsonTest, ListsSkipBadElementsAndMakeChecklistIDsUnique)
{
    // The 5 is skipped without losing the image after it. Of the two checklists with the same
    // identifier, the first keeps it and the second gets a new one, so lookups by identifier stay
    // unambiguous. A value that is not a list reads as an empty one.
    const NoteRecord note = read(R"({
        "floatingImages": [
            {"id": "00000000-0000-0000-0000-000000000001", "fileExtension": "png"},
            5,
            {"id": "00000000-0000-0000-0000-000000000003", "fileExtension": "gif"}],
        "inlineChecklists": [
            {"id": "00000000-0000-0000-0000-000000000007", "items": []},
            {"id": "00000000-0000-0000-0000-000000000007", "items": []}],
        "liveCalcs": {"not": "a list"}})");
    ASSERT_EQ(note.floatingImages.size(), 2);
    EXPECT_EQ(note.floatingImages[0].id, uuid(1));
    EXPECT_EQ(note.floatingImages[1].id, uuid(3));
    ASSERT_EQ(note.inlineChecklists.size(), 2);
    EXPECT_EQ(note.inlineChecklists[0].id, uuid(7));
    EXPECT_NE(note.inlineChecklists[1].id, uuid(7));
    EXPECT_TRUE(note.liveCalcs.isEmpty());
}

TEST(NoteRecordJsonTest, HeadingRunsKeepAbsentApartFromEmpty)
{
    EXPECT_EQ(read("{}").headingRuns, std::nullopt);
    // An explicit null reads as an empty list, unlike a missing key. The difference is kept on
    // writing: the empty list is written and the absent one is left out.
    EXPECT_EQ(read(R"({"headingRuns": null})").headingRuns, QList<HeadingRun>());
    EXPECT_FALSE(written(read("{}")).contains("headingRuns"));
    EXPECT_EQ(written(read(R"({"headingRuns": []})")).value("headingRuns"), QJsonArray());
}

TEST(NoteRecordJsonTest, UnknownMembersSurviveAndStrayKeysDoNot)
{
    // "Title" differs from "title" in case, so it is carried along as an unknown member next to
    // the real, empty title. The key isBodyUnsealed is recognised but not taken from the file, and
    // it is not kept as unknown either.
    const NoteRecord note =
        read(R"({"futureField": {"a": [1, 2]}, "isBodyUnsealed": true, "Title": "case"})");
    EXPECT_FALSE(note.isBodyUnsealed);
    const QJsonObject json = written(note);
    EXPECT_EQ(json.value("futureField"), object(R"({"a": [1, 2]})"));
    EXPECT_EQ(json.value("Title"), QStringLiteral("case"));
    EXPECT_FALSE(json.contains("isBodyUnsealed"));
    EXPECT_EQ(json.value("title"), QString());
}

TEST(NoteRecordJsonTest, FullRecordRoundTrips)
{
    const NoteRecord note = fullNote();
    // Compared with isEqual(), which ignores the identifiers of calculations; the comparison of
    // the written JSON below covers the output itself.
    const NoteRecord back = roundTripped(note);
    EXPECT_TRUE(back.isEqual(note));
    // The writer's output is stable.
    EXPECT_EQ(written(back), written(note));
}

TEST(NoteRecordJsonTest, NonFiniteNumbersNeverReachTheFile)
{
    // JSON has no form for NaN or infinity, so the writer puts the defaults in their place. One
    // bad coordinate replaces the entire frame, since the valid 0, 10 and 10 mean little without
    // it.
    NoteRecord note = read("{}");
    note.opacity = std::nan("");
    note.fontSize = INFINITY;
    note.frame = Rect(std::nan(""), 0, 10, 10);
    const QJsonObject json = written(note);
    EXPECT_EQ(json.value("opacity").toDouble(), 0.9);
    EXPECT_EQ(json.value("fontSize").toDouble(), 18);
    EXPECT_EQ(Json<Rect>::read(json.value("frame")), Rect(100, 100, 305, 455));
}

TEST(NoteRecordJsonTest, AReminderAnchorPositionLackingAKeyIsDroppedAlone)
{
    // The second entry lacks its location and the third has a string as length, so entries one and
    // four remain and move to positions 0 and 1. They mark "call" (0 to 4) and "dentist" (9 to 16)
    // in the text.
    const JsonResult<NoteRecord> note = NoteRecord::fromJson(object(R"({"text": "call the dentist",
        "textReminderAnchorPositions": [
            {"anchorID": "0A1B2C3D-0000-4000-8000-000000000001", "location": 0, "length": 4},
            {"anchorID": "0A1B2C3D-0000-4000-8000-000000000002", "length": 3},
            {"anchorID": "0A1B2C3D-0000-4000-8000-000000000003", "location": 5, "length": "3"},
            {"anchorID": "0A1B2C3D-0000-4000-8000-000000000004", "location": 9, "length": 7}]})"));
    // Stops here if the read failed, as the lines below dereference the result.
    ASSERT_TRUE(note);
    ASSERT_EQ(note->textReminderAnchorPositions.size(), 2);
    EXPECT_EQ(note->textReminderAnchorPositions.at(0).location, 0);
    EXPECT_EQ(note->textReminderAnchorPositions.at(1).location, 9);
    // Written again, a position at 0 names its location.
    const QJsonObject written =
        Json<TextReminderAnchorPosition>::write(note->textReminderAnchorPositions.at(0)).toObject();
    // Zero must be written out like any other number: an entry without its location would be
    // dropped at the next read.
    EXPECT_EQ(written.value("location"), QJsonValue(0));
    EXPECT_EQ(written.value("length"), QJsonValue(4));
}
