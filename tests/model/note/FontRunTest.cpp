/*
 * Checks how font runs are collected from attribute values, when a recorded run still fits a
 * note's text, and how runs are written to and read from JSON. A run holds a place, a length, a
 * font choice and optionally the text it covered, which later shows whether the body has changed.
 */
#include "NoteRecordTestSupport.h"
#include "model/richtext/FontChoiceAttribute.h"

using namespace NoteTesting;

TEST(FontRunTest, CollectingRuns)
{
    // Places count UTF-16 units: the emoji takes units 4 and 5, so four units from 4 cover the
    // emoji, the space and "q".
    const QString body = QStringLiteral("The \U0001F600 quick brown fox");
    const NoteFontChoice serif = NoteFontChoice::forPreset(NoteFontStyle::Serif);
    const AttributeValue value = FontChoiceAttribute::value(serif);
    const AttributeValue number = qint64(12);
    const AttributeValue notJson = QStringLiteral("{not json");
    // One list collects all five calls, so its size of 1 shows that the empty range, the number,
    // the text that is not JSON and the null value each added nothing.
    QList<FontRun> runs;
    FontRun::appendRun(body, 4, 4, &value, runs);
    FontRun::appendRun(body, 9, 0, &value, runs);
    FontRun::appendRun(body, 9, 5, &number, runs);
    FontRun::appendRun(body, 9, 5, &notJson, runs);
    FontRun::appendRun(body, 9, 5, nullptr, runs);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0], (FontRun{4, 4, serif, QStringLiteral("\U0001F600 q")}));
}

TEST(FontRunTest, ApplyingNeedsTheRecordedText)
{
    const QString body = QStringLiteral("hello world");
    const NoteFontChoice mono = NoteFontChoice::forPreset(NoteFontStyle::Monospaced);
    // The body has 11 units, so 6 + 5 ends exactly at its end and fits, while 7 + 5 = 12 does not.
    // Without a recorded text the range alone decides.
    EXPECT_TRUE((FontRun{6, 5, mono, QStringLiteral("world")}).appliesTo(body));
    EXPECT_FALSE((FontRun{6, 5, mono, QStringLiteral("words")}).appliesTo(body));
    EXPECT_TRUE((FontRun{6, 5, mono, std::nullopt}).appliesTo(body));
    EXPECT_FALSE((FontRun{7, 5, mono, std::nullopt}).appliesTo(body));
    EXPECT_FALSE((FontRun{-1, 2, mono, std::nullopt}).appliesTo(body));
    EXPECT_FALSE((FontRun{0, 0, mono, std::nullopt}).appliesTo(body));
}

TEST(FontRunTest, JsonAndEquality)
{
    const NoteFontChoice rounded = NoteFontChoice::forPreset(NoteFontStyle::Rounded);
    const FontRun withoutText{1, 2, rounded, std::nullopt};
    const QJsonObject json = Json<FontRun>::write(withoutText).toObject();
    EXPECT_FALSE(json.contains("text"));
    EXPECT_EQ(Json<FontRun>::read(json), withoutText);

    QJsonObject badText = json;
    // A text of the wrong type fails the whole run, whereas a missing one is accepted.
    badText.insert(QStringLiteral("text"), 3);
    EXPECT_FALSE(Json<FontRun>::read(badText));
    // A run without its choice is skipped when the note is read.
    const NoteRecord note = read(R"({"fontRuns": [{"location": 0, "length": 1}]})");
    EXPECT_TRUE(note.fontRuns.isEmpty());

    // The display name counts in equality, even with the same preset and place.
    FontRun renamed = withoutText;
    renamed.choice.displayName = QStringLiteral("Other");
    EXPECT_NE(renamed, withoutText);
}
