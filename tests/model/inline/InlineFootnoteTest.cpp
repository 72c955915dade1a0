/*
 * Decodes footnotes from small JSON objects and checks their members, the inputs that fail and
 * what counts as equal. Where a test encodes the footnote again, it compares with the source
 * object, so a member lost or added on the way shows up. The fixtures join one shared id with raw
 * strings that vary the other members.
 */
#include "JsonTestSupport.h"
#include "model/inline/InlineFootnote.h"

// A macro, because only adjacent literals are joined by the compiler. The raw piece that follows
// has to start with a comma.
#define FOOTNOTE_ID "\"id\": \"0A1B2C3D-0000-4000-8000-00000000000C\""

TEST(InlineFootnoteTest, TheFlagKeepsItsThreeStates)
{
    const QJsonObject absent =
        jsonObject("{" FOOTNOTE_ID R"(, "text": "See above", "addedAt": 1})");
    const InlineFootnote withoutFlag = decoded<InlineFootnote>(QJsonValue(absent));
    EXPECT_EQ(withoutFlag.isUnplaced, std::nullopt);
    EXPECT_EQ(encoded(withoutFlag), absent) << "no key is added on the way back";

    const QJsonObject isFalse =
        jsonObject("{" FOOTNOTE_ID R"(, "text": "See above", "addedAt": 1, "isUnplaced": false})");
    const InlineFootnote withFalse = decoded<InlineFootnote>(QJsonValue(isFalse));
    EXPECT_EQ(withFalse.isUnplaced, false);
    EXPECT_EQ(encoded(withFalse), isFalse);
    EXPECT_NE(withFalse, withoutFlag);
}

TEST(InlineFootnoteTest, RequiredMembersFailTheFootnote)
{
    // In order: no id, no text, no date, a number as text, a number as flag. The flag may be
    // absent, but a wrong type fails the footnote.
    for (const char *fixture : {R"({"text": "a", "addedAt": 1})", "{" FOOTNOTE_ID R"(, "addedAt": 1})",
                                "{" FOOTNOTE_ID R"(, "text": "a"})",
                                "{" FOOTNOTE_ID R"(, "text": 3, "addedAt": 1})",
                                "{" FOOTNOTE_ID R"(, "text": "a", "addedAt": 1, "isUnplaced": 1})"}) {
        SCOPED_TRACE(fixture);
        EXPECT_FALSE(Json<InlineFootnote>::read(jsonValue(fixture)));
    }
    EXPECT_EQ(decoded<InlineFootnote>("{" FOOTNOTE_ID R"(, "text": "", "addedAt": 1})").text,
              QString());
}

TEST(InlineFootnoteTest, UnknownMembersComeBackButTakeNoPartInEquality)
{
    const QJsonObject future = jsonObject(
        "{" FOOTNOTE_ID R"(, "text": "See", "addedAt": 1, "futureMember": {"deep": [1]}})");
    const InlineFootnote footnote = decoded<InlineFootnote>(QJsonValue(future));
    EXPECT_EQ(encoded(footnote), future);
    EXPECT_EQ(footnote, decoded<InlineFootnote>("{" FOOTNOTE_ID R"(, "text": "See", "addedAt": 1})"));

    InlineFootnote later = footnote;
    later.addedAt = Date(2);
    EXPECT_NE(later, footnote) << "the date is part of equality";
}
