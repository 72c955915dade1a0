/*
 * Checks how a code snippet is read from JSON and written back. Reading is lenient key by key: a
 * missing or unusable value gives that member's default while the others are kept, and the tab
 * size is also held to 1 through 16. Writing emits the values now held together with keys the type
 * does not know, and those extra keys stay out of equality.
 */
#include "JsonTestSupport.h"
#include "model/codeblocks/CodeSnippet.h"

TEST(CodeSnippetTest, EmptyObjectTakesEveryDefault)
{
    const CodeSnippet snippet = decoded<CodeSnippet>("{}");
    EXPECT_FALSE(snippet.id.isNull());
    EXPECT_EQ(snippet.code, QString());
    EXPECT_TRUE(snippet.wrapLines);
    EXPECT_TRUE(snippet.showLineNumbers);
    EXPECT_EQ(snippet.tabSize, 4);
    EXPECT_EQ(snippet.codeTheme, CodeThemePreset::mirvoDefault);
    // Tests for presence, not content: an optional holding an empty value would fail here.
    EXPECT_FALSE(snippet.title || snippet.language || snippet.richTextData ||
                 snippet.richTextBaseColorHex);
    EXPECT_NE(decoded<CodeSnippet>(R"({"id": "not-a-uuid"})").id,
              decoded<CodeSnippet>(R"({"id": "not-a-uuid"})").id)
        << "a bad id gives a fresh one each time";
    // JSON that is not an object gives no snippet at all, unlike an object with bad members, which
    // still decodes.
    EXPECT_FALSE(Json<CodeSnippet>::read(QJsonValue(QJsonArray{})));
}

// The tab width drives how many spaces a Tab inserts: a synced value outside 1 ... 16 must
// never reach the editor as it stands.
TEST(CodeSnippetTest, TabSizeIsHeldToItsRangeOnRead)
{
    // Whole numbers outside the range go to the nearer bound, so 0 becomes 1 and 40 becomes 16.
    // The string "8" is not converted and takes the default of 4.
    const struct
    {
        const char *json;
        int tabSize;
    } cases[] = {
        {R"({"tabSize": 0})", 1},   {R"({"tabSize": -3})", 1},
        {R"({"tabSize": 40})", 16}, {R"({"tabSize": 1000000000})", 16},
        {R"({"tabSize": 4.5})", 4}, {R"({"tabSize": "8"})", 4},
        {R"({"tabSize": 8})", 8},   {R"({})", 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(decoded<CodeSnippet>(c.json).tabSize, c.tabSize);
    }

    const CodeSnippet wide = decoded<CodeSnippet>(R"({"tabSize": 99})");
    EXPECT_EQ(encoded(wide).value("tabSize"), QJsonValue(16)) << "the held value is written";
    // The written value is already in range, so reading it again changes nothing.
    EXPECT_EQ(decoded<CodeSnippet>(QJsonValue(encoded(wide))), wide);
}

// A bad value falls back on its own and no longer stays raw inside the record.
TEST(CodeSnippetTest, EachKeyFallsBackOnItsOwn)
{
    // Good and bad values alternate, so a reader that gave up at the first bad key would lose the
    // code, the line number flag and the base colour after it.
    const CodeSnippet snippet = decoded<CodeSnippet>(
        R"({"id": "0a1b2c3d-0000-4000-8000-000000000001", "title": 5, "code": "x = 1",
            "language": ["Python"], "wrapLines": null, "showLineNumbers": false,
            "codeTheme": "solarized", "richTextData": 7, "richTextBaseColorHex": "FFFFFF"})");
    // QUuid compares by value, so the lower case input equals the upper case text here.
    EXPECT_EQ(snippet.id, QUuid("0A1B2C3D-0000-4000-8000-000000000001"));
    EXPECT_FALSE(snippet.title);
    EXPECT_EQ(snippet.code, "x = 1");
    EXPECT_FALSE(snippet.language);
    EXPECT_TRUE(snippet.wrapLines);
    EXPECT_FALSE(snippet.showLineNumbers);
    EXPECT_EQ(snippet.codeTheme, CodeThemePreset::mirvoDefault);
    EXPECT_FALSE(snippet.richTextData);
    EXPECT_EQ(snippet.richTextBaseColorHex, "FFFFFF");
    EXPECT_EQ(decoded<CodeSnippet>(R"({"codeTheme": "one-dark-pro"})").codeTheme,
              CodeThemePreset::oneDarkPro);

    CodeSnippet sameButTitle = snippet;
    EXPECT_EQ(decoded<CodeSnippet>(QJsonValue(encoded(snippet))), snippet)
        << "the bad values are not written back";
    EXPECT_FALSE(encoded(snippet).contains("title"));
    // Despite its name, the copy differs in its base colour alone, which shows that this member
    // takes part in equality.
    sameButTitle.richTextBaseColorHex = "000000";
    EXPECT_NE(sameButTitle, snippet);
}

TEST(CodeSnippetTest, UnknownKeysAreWrittenBackButDoNotTakePartInEquality)
{
    // The ID is in upper case because the written JSON is compared as a whole, where letter case
    // counts. The flags hold their defaults and must still be written, while the absent title and
    // language must not appear.
    const char *fixture = R"({"id": "0A1B2C3D-0000-4000-8000-000000000001", "code": "x",
        "wrapLines": true, "showLineNumbers": true, "tabSize": 2, "codeTheme": "nord",
        "richTextData": "AAEC", "futureMember": {"deep": [1, "x", null]}})";
    const QJsonObject original = jsonObject(fixture);
    const CodeSnippet snippet = decoded<CodeSnippet>(QJsonValue(original));
    EXPECT_EQ(encoded(snippet), original);
    // The length is passed explicitly because the data starts with a zero byte, where a C string
    // would end.
    EXPECT_EQ(snippet.richTextData, QByteArray("\x00\x01\x02", 3));

    QJsonObject withoutFuture = original;
    withoutFuture.remove(QStringLiteral("futureMember"));
    EXPECT_EQ(decoded<CodeSnippet>(QJsonValue(withoutFuture)), snippet);
}
