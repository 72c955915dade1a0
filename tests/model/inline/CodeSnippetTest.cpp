#include "JsonTestSupport.h"
#include "model/inline/CodeSnippet.h"

// The tab width drives how many spaces a Tab inserts: a synced value outside 1 ... 16 must
// never reach the editor as it stands.
TEST(CodeSnippetTest, TabSizeIsHeldToItsRangeOnRead)
{
    const struct
    {
        const char *json;
        int tabSize;
    } cases[] = {
        {R"({"tabSize": 0})", 1},   {R"({"tabSize": -3})", 1},
        {R"({"tabSize": 99})", 16}, {R"({"tabSize": 1000000000})", 16},
        {R"({"tabSize": 2.5})", 4}, {R"({"tabSize": "8"})", 4},
        {R"({"tabSize": 8})", 8},   {R"({})", 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(decoded<CodeSnippet>(c.json).tabSize, c.tabSize);
    }

    const CodeSnippet wide = decoded<CodeSnippet>(R"({"tabSize": 99})");
    EXPECT_EQ(encoded(wide).value("tabSize"), QJsonValue(16)) << "the held value is written";
    EXPECT_EQ(decoded<CodeSnippet>(QJsonValue(encoded(wide))), wide);
}
