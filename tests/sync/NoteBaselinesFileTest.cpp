/*
 * Checks how per-note baseline dates and a set of known folder IDs are written as JSON and read
 * back. Encoding is tested by a round trip and by the exact bytes of the empty form. Decoding is
 * tried with the versioned form, with the older flat object of note ID to number, and with input
 * that must be refused. The second argument of decode gives the notes' own dates, and only the
 * last test fills it.
 */
#include "model/values/Identifier.h"
#include "sync/NoteBaselinesFile.h"

#include <gtest/gtest.h>

namespace {

// Dereferenced without a check, so the literal has to stay a valid ID. A case below spells the
// same ID in lower case.
const QUuid noteID = *Identifier::parse(u"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");

TEST(NoteBaselinesFile, TheCurrentFormRoundTripsAndTheOldOneIsStillRead)
{
    const QUuid folderID = Identifier::make();
    // The fraction .125 is exact in binary, so the dates can be compared for equality after the
    // trip through decimal text.
    const QByteArray written = NoteBaselinesFile::encode({{noteID, Date(700000000.125)}}, {folderID});
    const auto read = NoteBaselinesFile::decode(written, {});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->baselines.value(noteID), Date(700000000.125));
    EXPECT_EQ(read->knownCloudFolderIDs, QSet<QUuid>{folderID});

    // Comparing the whole text also fixes the order of the keys and shows that both members are
    // written even when they hold nothing.
    EXPECT_EQ(NoteBaselinesFile::encode({}, {}),
              QByteArrayLiteral(
                  R"({"formatVersion":1,"knownCloudFolderIDs":[],"modifiedAtByNoteID":{}})"));
}

TEST(NoteBaselinesFile, DecodingCases)
{
    const QString id = Identifier::text(noteID);
    // An entry whose key is no ID is skipped without spoiling the rest: the second case has two
    // entries and yields one baseline. A null folder list reads as an empty set.
    const struct
    {
        QByteArray json;
        bool readable;
        qsizetype baselines;
    } cases[] = {
        {R"({"formatVersion":1,"modifiedAtByNoteID":{}})", true, 0},
        {R"({"formatVersion":1,"modifiedAtByNoteID":{"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9":5,"nope":6}})",
         true, 1},
        {R"({"formatVersion":1,"modifiedAtByNoteID":{},"knownCloudFolderIDs":null})", true, 0},
        {R"({"formatVersion":2,"modifiedAtByNoteID":{}})", false, 0},
        {R"({"formatVersion":1})", true, 0}, // every member a number: the old form
        {R"([])", false, 0},
        {"", false, 0},
    };
    for (const auto &c : cases) {
        const auto read = NoteBaselinesFile::decode(c.json, {});
        EXPECT_EQ(read.has_value(), c.readable) << c.json.constData();
        if (read) {
            EXPECT_EQ(read->baselines.size(), c.baselines) << c.json.constData();
            EXPECT_TRUE(read->knownCloudFolderIDs.isEmpty()) << c.json.constData();
        }
    }
}

TEST(NoteBaselinesFile, AnOldDateCloseToTheNotesTimeTakesItExactly)
{
    const Date modifiedAt(700000000.123456);
    const QString id = Identifier::text(noteID);
    // The tolerance lies between 4e-7 and 1e-6 seconds: within it the note's own date is taken bit
    // for bit, beyond it the stored number stands.
    for (const auto &[offset, expectsExact] :
         {std::pair{3e-7, true}, std::pair{4e-7, true}, std::pair{1e-6, false},
          std::pair{0.001, false}}) {
        const double unixSeconds = modifiedAt.unixSeconds() + offset;
        // Seventeen significant digits bring a double back unchanged, so the offset under test is
        // not blurred by the text.
        const QByteArray json = QByteArray("{\"") + id.toLatin1() + "\":" +
                                QByteArray::number(unixSeconds, 'g', 17) + "}";
        const auto read = NoteBaselinesFile::decode(json, {{noteID, modifiedAt}});
        ASSERT_TRUE(read);
        EXPECT_EQ(read->baselines.value(noteID) == modifiedAt, expectsExact) << offset;
    }
}

} // namespace
