/*
 * Checks a shareable note bundle on both of its sides: the limits that validate() enforces and the
 * JSON manifest that encodedManifest() writes and fromManifest() reads back. The limit tests start
 * from a bundle that passes, change something in it and compare the answer, which errorOf() turns
 * into an optional so that nullopt means accepted. Ids are made from small integers, which lets a
 * case create a duplicate on purpose. The manifest tests share a fixture, because encoding needs a
 * NoteCrypto. The remaining tests cover element counting, attachment kinds, file names and the
 * scoped JSON date style.
 */
#include "model/export/shareable/ShareableAttachmentFileName.h"
#include "model/export/shareable/ShareableNoteBundle.h"
#include "model/note/NoteCrypto.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/rtf/RtfWriter.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Identifier.h"
#include "model/values/Json.h"
#include "model/values/JsonDateStyle.h"
#include "platform/security/InMemoryKeychain.h"

#include <QtCore/QJsonDocument>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Kind = ShareableNoteBundle::Kind;
using Error = ShareableImportError;

QUuid uuid(int n)
{
    // Pads n with zeros to 12 decimal digits to fill the last group, so 7 gives an id ending in
    // 000000000007. The parse result is dereferenced unchecked, so n must not be negative or
    // longer than 12 digits.
    return *Identifier::parse(
        QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QChar(u'0')));
}

NoteRecord note(int n)
{
    NoteRecord record;
    // The offset of 1000 keeps note ids apart from the attachment ids, which run from 0 to 500 in
    // these tests.
    record.id = uuid(1000 + n);
    record.title = QStringLiteral("Note %1").arg(n);
    return record;
}

// As built, this passes validation for 1 to 50 notes, so an error in a test comes from what the
// test changed.
ShareableNoteBundle bundle(int noteCount = 1)
{
    ShareableNoteBundle made;
    made.format = QString(ShareableNoteBundle::formatName);
    // Version 2 is the highest one accepted here; the cases below expect 3 to be refused as
    // TooNew.
    made.formatVersion = 2;
    made.exportedAt = Date::fromIso8601(u"2024-05-01T10:00:00Z").value();
    for (int i = 0; i < noteCount; ++i)
        made.notes.append(note(i));
    return made;
}

template<class T> std::optional<Error> errorOf(const std::expected<T, Error> &result)
{
    // A success drops its value and becomes nullopt, so results with different value types can be
    // compared with the same kind of expectation.
    return result ? std::nullopt : std::optional(result.error());
}

// The byte count is only a declared number with no content behind it, so cases can claim hundreds
// of megabytes without allocating them.
ShareableNoteBundle::Entry entry(int n, qint64 bytes)
{
    return {uuid(n), QStringLiteral("png"), Kind::Image, bytes};
}

struct ValidationCase
{
    const char *name;
    // Receives a fresh valid bundle and may edit it or replace it altogether, as the cases calling
    // bundle(50) do.
    std::function<void(ShareableNoteBundle &)> change;
    std::optional<Error> expected;
};

TEST(ShareableNoteBundleTest, ValidationAnswersWithTheFirstRuleBroken)
{
    // One visible character built from three emoji and two joiners, 8 UTF-16 units in all. Forty
    // of them make 320 units and must still pass the title limit of 40, so titles cannot be
    // measured with QString::size().
    const QString family = QStringLiteral("👩‍👩‍👧");
    const ValidationCase cases[] = {
        {"version 0", [](auto &b) { b.formatVersion = 0; }, Error::BadFormat},
        {"version -1", [](auto &b) { b.formatVersion = -1; }, Error::BadFormat},
        {"version 1", [](auto &b) { b.formatVersion = 1; }, std::nullopt},
        {"version 3", [](auto &b) { b.formatVersion = 3; }, Error::TooNew},
        {"version 3 without notes",
         [](auto &b) {
             // This breaks two rules at once. TooNew must win over Empty, which fixes the order:
             // the version is judged before the contents.
             b.formatVersion = 3;
             b.notes.clear();
         },
         Error::TooNew},
        {"format in other case", [](auto &b) { b.format = QStringLiteral("com.mirvo.SharedNote"); },
         Error::BadFormat},
        {"no notes", [](auto &b) { b.notes.clear(); }, Error::Empty},
        {"50 notes", [](auto &b) { b = bundle(50); }, std::nullopt},
        {"51 notes", [](auto &b) { b = bundle(51); }, Error::TooLarge},
        {"500 entries",
         [](auto &b) {
             // Distinct ids and one byte each keep the duplicate and total size rules out of play,
             // so only the number of entries is tested.
             for (int i = 0; i < 500; ++i)
                 b.attachments.append(entry(i, 1));
         },
         std::nullopt},
        {"501 entries",
         [](auto &b) {
             for (int i = 0; i < 501; ++i)
                 b.attachments.append(entry(i, 1));
         },
         Error::TooLarge},
        {"title of 40", [](auto &b) { b.notes[0].title = QString(40, u'a'); }, std::nullopt},
        {"title of 41", [](auto &b) { b.notes[0].title = QString(41, u'a'); }, Error::TooLarge},
        {"title of 40 emoji", [&](auto &b) { b.notes[0].title = family.repeated(40); },
         std::nullopt},
        {"text of 100000", [](auto &b) { b.notes[0].text = QString(100'000, u'a'); }, std::nullopt},
        {"text of 100001", [](auto &b) { b.notes[0].text = QString(100'001, u'a'); },
         Error::TooLarge},
        {"4096 elements", [](auto &b) { b.notes[0].floatingDividers.resize(4096); }, std::nullopt},
        {"4097 elements",
         [](auto &b) {
             // 4000 dividers and 97 heading runs are each below 4096 but add up to 4097, so the
             // limit must apply to the sum over the lists.
             b.notes[0].floatingDividers.resize(4000);
             b.notes[0].headingRuns = QList<HeadingRun>(97);
         },
         Error::TooLarge},
        {"two notes with one id",
         [](auto &b) {
             b = bundle(2);
             b.notes[1].id = b.notes[0].id;
         },
         Error::BadFormat},
        {"two entries with one id",
         [](auto &b) {
             // The sizes differ, so the shared id alone has to make these two entries duplicates.
             b.attachments = {entry(1, 1), entry(1, 2)};
         },
         Error::BadFormat},
        {"negative bytes", [](auto &b) { b.attachments = {entry(1, -1)}; }, Error::BadFormat},
        {"total at the cap",
         [](auto &b) {
             // 734,003,199 + 1 lands exactly on the cap of 734,003,200, which is still allowed;
             // the next case goes one byte further.
             b.attachments = {entry(1, 734'003'199), entry(2, 1)};
         },
         std::nullopt},
        {"total past the cap",
         [](auto &b) {
             b.attachments = {entry(1, 734'003'200), entry(2, 1)};
         },
         Error::TooLarge},
        {"sum past 64 bits",
         [](auto &b) {
             // Adding these two in a signed 64-bit integer overflows. A sum that wrapped to a
             // negative number would slip under the cap, so the limit has to hold without relying
             // on such an addition.
             b.attachments = {entry(1, INT64_MAX), entry(2, INT64_MAX)};
         },
         Error::TooLarge},
        {"one attachment id in an image and a video of two notes",
         [](auto &b) {
             // The attachment list stays empty here, so the clash must be found among the objects
             // inside the notes, across both notes and object types.
             b = bundle(2);
             b.notes[0].floatingImages = {FloatingImage{}};
             b.notes[0].floatingImages[0].id = uuid(7);
             b.notes[1].floatingVideos = {FloatingVideo{}};
             b.notes[1].floatingVideos[0].id = uuid(7);
         },
         Error::BadFormat},
    };
    for (const ValidationCase &testCase : cases) {
        // A new bundle for each case keeps one change from leaking into the next.
        ShareableNoteBundle made = bundle();
        testCase.change(made);
        const auto validated = made.validate();
        EXPECT_EQ(errorOf(validated), testCase.expected) << testCase.name;
    }
}

// The note's plain text field is left alone, so the length measured here can only come from the
// rich text data.
TEST(ShareableNoteBundleTest, RichTextPlainStringsAreHeldToTheTextLimit)
{
    const auto flat = [](qsizetype length) {
        return StoredRichText::richTextDataV2(AttributedText(QString(length, u'x')));
    };
    const auto rtf = [](qsizetype length) {
        return RtfWriter::write(AttributedText(QString(length, u'x')));
    };
    struct Case
    {
        const char *name;
        std::optional<QByteArray> v2;
        std::optional<QByteArray> legacy;
        std::optional<Error> expected;
    };
    // The rows fix which form counts. A readable package is the only one measured, so an overlong
    // RTF beside it does no harm. Bytes not recognised as a package lead on to the RTF, while a
    // package that starts properly and then breaks is an error with no such fallback. RTF that
    // cannot be read is let through.
    const Case cases[] = {
        {"package of 100000", flat(100'000), std::nullopt, std::nullopt},
        {"package of 100001", flat(100'001), std::nullopt, Error::TooLarge},
        {"a readable package hides the older form", flat(10), rtf(100'001), std::nullopt},
        {"bytes that are no package fall back to RTF", QByteArray("not a package"), rtf(100'001),
         Error::TooLarge},
        {"a broken package", QByteArray("rtfd\x01garbage"), std::nullopt, Error::BadFormat},
        {"RTF that does not read passes", std::nullopt, QByteArray("plain words"), std::nullopt},
    };
    for (const Case &testCase : cases) {
        ShareableNoteBundle made = bundle();
        made.notes[0].richTextDataV2 = testCase.v2;
        made.notes[0].richTextData = testCase.legacy;
        const auto validated = made.validate();
        EXPECT_EQ(errorOf(validated), testCase.expected) << testCase.name;
    }
}

// The lists add up as 1 table + 2 reminders + 1 anchor position + 3 keywords + 4 font runs = 11.
// The folder id adds nothing, and five heading runs then bring the count to 16.
TEST(ShareableNoteBundleTest, ElementsCountTopLevelEntriesOnly)
{
    NoteRecord record = note(1);
    FloatingTable table;
    record.floatingTables = {table};
    record.reminders.resize(2);
    record.textReminderAnchorPositions.resize(1);
    record.inlineKeywords.resize(3);
    record.fontRuns.resize(4);
    record.folderIDs = {uuid(9)};
    EXPECT_EQ(noteElementCount(record), 11);
    record.headingRuns = QList<HeadingRun>(5);
    EXPECT_EQ(noteElementCount(record), 16);
}

TEST(ShareableNoteBundleTest, AttachmentKindsComeFromTheObjects)
{
    NoteRecord first = note(1);
    first.floatingImages = {FloatingImage{}};
    first.floatingImages[0].id = uuid(1);
    first.floatingVideos = {FloatingVideo{}, FloatingVideo{}};
    first.floatingVideos[0].id = uuid(2);
    first.floatingVideos[1].id = uuid(3);
    // This flag alone turns the entry's expected kind from Video into Audio; the object type is
    // the same as for the second id.
    first.floatingVideos[1].isAudioOnly = true;
    NoteRecord second = note(2);
    second.fileAttachments = {FileAttachment{}};
    second.fileAttachments[0].id = uuid(4);
    second.floatingFileAttachments = {FloatingFileAttachment{}};
    second.floatingFileAttachments[0].id = uuid(5);

    const auto kinds = attachmentKindsByID({first, second});
    ASSERT_TRUE(kinds);
    const QHash<QUuid, Kind> expected{{uuid(1), Kind::Image},
                                      {uuid(2), Kind::Video},
                                      {uuid(3), Kind::Audio},
                                      {uuid(4), Kind::File},
                                      {uuid(5), Kind::File}};
    EXPECT_EQ(*kinds, expected);

    second.floatingFileAttachments[0].id = uuid(4); // a chip and a card of one note
    // Both objects are of kind File, so agreeing on the kind does not excuse a repeated id.
    EXPECT_EQ(errorOf(attachmentKindsByID({first, second})), Error::BadFormat);
}

TEST(ShareableNoteBundleTest, AttachmentFileNamesHoldOnlyTheIdAndASafeExtension)
{
    const QUuid id = *Identifier::parse(u"a3b1c2d4-0000-4000-8000-00000000000f");
    // The id is written in upper case and the extension in lower case, whatever the case of the
    // input.
    EXPECT_EQ(ShareableAttachmentFileName::fileName(id, u"JPEG"),
              QStringLiteral("A3B1C2D4-0000-4000-8000-00000000000F.jpeg"));
    // Twenty letters are cut to the first sixteen, a to p.
    EXPECT_EQ(ShareableAttachmentFileName::sanitizedAttachmentExtension(u"abcdefghijklmnopqrst"),
              QStringLiteral("abcdefghijklmnop"));
    // Dots and slashes are dropped rather than replaced, so an extension cannot add path
    // components or a second suffix.
    EXPECT_EQ(ShareableAttachmentFileName::sanitizedAttachmentExtension(u"../t.ar/gz"),
              QStringLiteral("targz"));
    // Letters outside ASCII survive and are lowercased too.
    EXPECT_EQ(ShareableAttachmentFileName::sanitizedAttachmentExtension(u"Ünï"),
              QStringLiteral("ünï"));
    // Nothing is left of this extension after cleaning, and the name then ends with the id,
    // without a trailing dot.
    EXPECT_EQ(ShareableAttachmentFileName::entryPath(id, u"-._"),
              QStringLiteral("attachments/A3B1C2D4-0000-4000-8000-00000000000F"));
}

class ShareableManifestTest : public ::testing::Test
{
protected:
    InMemoryKeychain keychain;
    // Must stay below the keychain: members are initialised in declaration order, and this one is
    // constructed from it.
    NoteCrypto crypto{keychain};
};

TEST_F(ShareableManifestTest, IsCompactSortedWithIsoDatesAndEscapedSlashes)
{
    ShareableNoteBundle made = bundle();
    made.appVersion = QStringLiteral("1.0 (7)");
    // The extra 0.75 s shows that fractions are cut off and not rounded, since rounding would
    // write 10:00:01.
    made.exportedAt = Date::fromIso8601(u"2024-05-01T10:00:00Z")->addingSeconds(0.75);
    made.notes[0].text = QStringLiteral("a/b");
    made.notes[0].modifiedAt = made.exportedAt;
    made.attachments = {{*Identifier::parse(u"00000000-0000-0000-0000-000000000ABC"),
                         QStringLiteral("JPG"), Kind::Video, 42}};

    const auto encoded = made.encodedManifest(crypto);
    ASSERT_TRUE(encoded);
    EXPECT_FALSE(encoded->contains('\n'));
    // Compared as raw text because key order and spacing are part of the expectation. The prefix
    // stops at the opening of the first note, so the note's own keys are not pinned here.
    EXPECT_TRUE(encoded->startsWith(
        R"j({"appVersion":"1.0 (7)","attachments":[{"bytes":42,"ext":"JPG","id":"00000000-0000-0000-0000-000000000ABC","kind":"video"}],"exportedAt":"2024-05-01T10:00:00Z","format":"com.mirvo.sharednote","formatVersion":2,"notes":[{)j"))
        << encoded->constData();
    EXPECT_TRUE(encoded->contains(R"("a\/b")"));
    EXPECT_TRUE(encoded->contains(R"("modifiedAt":"2024-05-01T10:00:00Z")"));
    // The notes file keeps its doubles outside the manifest.
    EXPECT_TRUE(Json<Date>::write(made.exportedAt).isDouble());

    const auto decoded = ShareableNoteBundle::fromManifest(*encoded);
    ASSERT_TRUE(decoded) << decoded.error().describe().toStdString();
    EXPECT_EQ(decoded->appVersion, made.appVersion);
    EXPECT_EQ(decoded->attachments, made.attachments);
    // Compared with the whole second and not with made.exportedAt, because the fraction does not
    // survive the round trip.
    EXPECT_EQ(decoded->exportedAt, *Date::fromIso8601(u"2024-05-01T10:00:00Z"));
    ASSERT_EQ(decoded->notes.size(), 1);
    EXPECT_EQ(decoded->notes[0].id, made.notes[0].id);
    EXPECT_EQ(decoded->notes[0].text, QStringLiteral("a/b"));
    EXPECT_EQ(decoded->notes[0].modifiedAt, decoded->exportedAt);

    // An unset version leaves the key out altogether instead of writing null, although reading
    // accepts null as well.
    made.appVersion.reset();
    EXPECT_FALSE(made.encodedManifest(crypto)->contains("appVersion"));
}

// Pastes the entries unquoted into the attachments array, so they must be valid JSON objects
// separated by commas, or empty. The notes list is empty, which fromManifest() accepts even though
// validate() would answer Empty.
QByteArray manifestWith(const char *entries, const char *exportedAt = "2024-05-01T10:00:00Z")
{
    return QStringLiteral(R"({"format":"com.mirvo.sharednote","formatVersion":2,"appVersion":null,)"
                          R"("exportedAt":"%1","notes":[],"attachments":[%2]})")
        .arg(QLatin1StringView(exportedAt), QLatin1StringView(entries))
        .toUtf8();
}

TEST_F(ShareableManifestTest, ReadsKindsLenientlyAndEverythingElseStrictly)
{
    // An unknown word, a number and null all become File as kinds, and the unknown key x is
    // ignored. The lowercase id must read as the same id as its uppercase form.
    const auto kinds = ShareableNoteBundle::fromManifest(manifestWith(
        R"({"id":"00000000-0000-0000-0000-000000000abc","ext":"gif","kind":"gif","bytes":1},)"
        R"({"id":"00000000-0000-0000-0000-000000000001","ext":"","kind":3,"bytes":0},)"
        R"({"id":"00000000-0000-0000-0000-000000000002","ext":"m4a","kind":"audio","bytes":0,"x":1},)"
        R"({"id":"00000000-0000-0000-0000-000000000003","ext":"","kind":null,"bytes":0})"));
    ASSERT_TRUE(kinds);
    EXPECT_FALSE(kinds->appVersion);
    ASSERT_EQ(kinds->attachments.size(), 4);
    EXPECT_EQ(kinds->attachments[0].id,
              *Identifier::parse(u"00000000-0000-0000-0000-000000000ABC"));
    EXPECT_EQ(kinds->attachments[0].kind, Kind::File);
    EXPECT_EQ(kinds->attachments[1].kind, Kind::File);
    EXPECT_EQ(kinds->attachments[2].kind, Kind::Audio);
    EXPECT_EQ(kinds->attachments[3].kind, Kind::File);

    // Each row has a single fault: no kind key, a malformed id, bytes given as a string, and an
    // extension given as a number. A missing kind is therefore an error, while an odd one is not.
    const char *unreadable[] = {
        R"({"id":"00000000-0000-0000-0000-000000000001","ext":"","bytes":0})",
        R"({"id":"not-a-uuid","ext":"","kind":"file","bytes":0})",
        R"({"id":"00000000-0000-0000-0000-000000000001","ext":"","kind":"file","bytes":"1"})",
        R"({"id":"00000000-0000-0000-0000-000000000001","ext":1,"kind":"file","bytes":0})",
    };
    for (const char *entries : unreadable)
        EXPECT_FALSE(ShareableNoteBundle::fromManifest(manifestWith(entries))) << entries;
    // Fractional seconds are refused on reading, in line with the writer, which emits whole
    // seconds.
    EXPECT_FALSE(ShareableNoteBundle::fromManifest(manifestWith("", "2024-05-01T10:00:00.5Z")));
    EXPECT_FALSE(ShareableNoteBundle::fromManifest(manifestWith("", "yesterday")));
    EXPECT_FALSE(ShareableNoteBundle::fromManifest(R"({"format":"com.mirvo.sharednote"})"));
}

TEST(JsonDateStyleTest, RestoresTheOuterFormWhenItEnds)
{
    const Date date = *Date::fromIso8601(u"2024-05-01T10:00:00Z");
    {
        const JsonDateStyle iso(JsonDateStyle::Form::Iso8601WholeSeconds);
        {
            // The style lasts as long as this object, so it needs a name; an unnamed temporary
            // would end before the write below.
            const JsonDateStyle seconds(JsonDateStyle::Form::ReferenceSeconds);
            EXPECT_TRUE(Json<Date>::write(date).isDouble());
        }
        EXPECT_EQ(Json<Date>::write(date).toString(), QStringLiteral("2024-05-01T10:00:00Z"));
        // The form governs reading as well: while ISO is in force, a plain number is not accepted
        // as a date.
        EXPECT_FALSE(Json<Date>::read(QJsonValue(date.secondsSinceReference())));
    }
    // With both objects gone the default form is back, and the number refused a moment ago reads
    // again.
    EXPECT_EQ(Json<Date>::read(QJsonValue(date.secondsSinceReference())).value(), date);
}

} // namespace
