/*
 * Checks how text boxes and code blocks are read from JSON, with the defaults, limits and
 * fallbacks of their members. Tables of short JSON strings go through decoded, mostly one key at a
 * time, so that a failure points at one rule. Some results are encoded again to see which keys are
 * written, including that the old linkedObjectIDs key is read but not written back. Links are
 * checked against the text of their own box.
 */
#include "JsonTestSupport.h"
#include "model/objects/code/FloatingCodeBlock.h"
#include "model/objects/FloatingTextBox.h"

TEST(TextObjectRecordsTest, EmptyTextBox)
{
    const auto box = decoded<FloatingTextBox>("{}");
    EXPECT_FALSE(box.id.isNull());
    EXPECT_EQ(box.colorTheme, FloatingObjectColorTheme::followNote);
    EXPECT_EQ(box.text, QString());
    EXPECT_EQ(box.hyperlinks, std::nullopt);
    EXPECT_EQ(box.width, 200);
    EXPECT_EQ(box.height, 100);
    EXPECT_TRUE(box.hasBorder);
    EXPECT_FALSE(box.linksContents);
    EXPECT_EQ(box.fontSize, std::nullopt);
    EXPECT_FALSE(box.isBehindText);
    // QJsonObject returns its keys sorted, so the list must stay alphabetical. The absent title,
    // hyperlinks and fontSize write no key.
    EXPECT_EQ(encoded(box).keys(),
              QStringList({"colorTheme", "hasBorder", "height", "id", "isBehindText",
                           "linksContents", "text", "width", "x", "y"}));
}

TEST(TextObjectRecordsTest, TextBoxSizesAndFontSizes)
{
    // A width that is zero, negative or not a number falls back to 200, and a huge one is clamped
    // to 100,000; 0.5 passes, so there is no larger minimum. A positive font size is clamped to
    // 8–48, but zero and below count as absent and are not raised to 8.
    const struct
    {
        const char *json;
        double width;
        std::optional<double> fontSize;
    } cases[] = {
        {R"({"width": 0})", 200, std::nullopt},      {R"({"width": -5})", 200, std::nullopt},
        {R"({"width": "wide"})", 200, std::nullopt}, {R"({"width": 1e9})", 100'000, std::nullopt},
        {R"({"width": 0.5})", 0.5, std::nullopt},    {R"({"fontSize": 4})", 200, 8},
        {R"({"fontSize": 100})", 200, 48},           {R"({"fontSize": 0})", 200, std::nullopt},
        {R"({"fontSize": -3})", 200, std::nullopt},  {R"({"fontSize": "12"})", 200, std::nullopt},
        {R"({"fontSize": 12.5})", 200, 12.5},
    };
    for (const auto &c : cases) {
        const auto box = decoded<FloatingTextBox>(c.json);
        EXPECT_EQ(box.width, c.width) << c.json;
        EXPECT_EQ(box.fontSize, c.fontSize) << c.json;
    }
}

TEST(TextObjectRecordsTest, LinkedContentsFromTheLegacyKey)
{
    // The old key counts only when linksContents is missing or not a boolean, and then needs at
    // least one valid id. An explicit false wins over a valid list, while the string "yes" is
    // ignored and lets the list decide.
    const struct
    {
        const char *json;
        bool linksContents;
    } cases[] = {
        {R"({"linkedObjectIDs": ["0A1B2C3D-0000-4000-8000-000000000001"]})", true},
        {R"({"linkedObjectIDs": []})", false},
        {R"({"linkedObjectIDs": ["not an id"]})", false},
        {R"({"linkedObjectIDs": null})", false},
        {R"({"linksContents": false, "linkedObjectIDs": ["0A1B2C3D-0000-4000-8000-000000000001"]})",
         false},
        {R"({"linksContents": "yes", "linkedObjectIDs": ["0A1B2C3D-0000-4000-8000-000000000001"]})",
         true},
    };
    for (const auto &c : cases) {
        const auto box = decoded<FloatingTextBox>(c.json);
        EXPECT_EQ(box.linksContents, c.linksContents) << c.json;
        const QJsonObject written = encoded(box);
        // Writing always uses the new key, so the answer worked out from the old list is kept
        // after one save.
        EXPECT_EQ(written.value(QStringLiteral("linksContents")), c.linksContents);
        EXPECT_FALSE(written.contains(QStringLiteral("linkedObjectIDs")));
    }
}

TEST(TextObjectRecordsTest, TextBoxLinksAreCheckedAgainstItsText)
{
    // The range 2 + 5 = 7 runs past the three characters of the text. With its only link gone the
    // list becomes absent, not empty, and so no key is written.
    const auto outOfRange = decoded<FloatingTextBox>(
        R"({"text": "abc", "hyperlinks": [{"location": 2, "length": 5, "destination": "https://a.b"}]})");
    EXPECT_EQ(outOfRange.hyperlinks, std::nullopt);
    EXPECT_FALSE(encoded(outOfRange).contains(QStringLiteral("hyperlinks")));

    // The ranges 0–3, 4–7 and 8–11 all fit the eleven characters; the third link fails only
    // because it has no destination.
    const auto oneIncomplete = decoded<FloatingTextBox>(
        R"({"text": "abc def ghi", "hyperlinks": [
              {"location": 0, "length": 3, "destination": "https://a.b"},
              {"location": 4, "length": 3, "destination": "https://c.d"},
              {"location": 8, "length": 3}]})");
    EXPECT_EQ(oneIncomplete.hyperlinks,
              (QList<TextHyperlink>{{0, 3, "https://a.b"}, {4, 3, "https://c.d"}}))
        << "the broken link drops alone";
    EXPECT_EQ(decoded<FloatingTextBox>(R"({"text": "abc", "hyperlinks": "none"})").hyperlinks,
              std::nullopt);

    // Text of the wrong type becomes empty without taking the title or position with it.
    const auto wrongText = decoded<FloatingTextBox>(R"({"text": 5, "title": "kept", "x": 3})");
    EXPECT_EQ(wrongText.text, QString());
    EXPECT_EQ(wrongText.title, QStringLiteral("kept"));
    EXPECT_EQ(wrongText.x, 3);
}

TEST(TextObjectRecordsTest, CodeBlocks)
{
    const auto block = decoded<FloatingCodeBlock>("{}");
    EXPECT_EQ(block.code, QString());
    EXPECT_EQ(block.title, std::nullopt);
    EXPECT_EQ(block.language, std::nullopt);
    EXPECT_EQ(block.width, 320);
    EXPECT_EQ(block.height, 200);
    EXPECT_FALSE(block.isOutlined);
    EXPECT_TRUE(block.wrapLines);
    EXPECT_TRUE(block.showLineNumbers);
    EXPECT_EQ(block.tabSize, 4);
    EXPECT_EQ(block.codeTheme, CodeThemePreset::mirvoDefault);
    EXPECT_EQ(block.richTextData, std::nullopt);

    // Whole numbers are clamped to 1–16, so 0 gives 1 and 99 gives 16. A fraction or a string is
    // not rounded or parsed and gives the default 4.
    const struct
    {
        const char *json;
        int tabSize;
    } tabSizes[] = {{R"({"tabSize": 0})", 1},   {R"({"tabSize": 99})", 16},
                    {R"({"tabSize": 2.5})", 4}, {R"({"tabSize": "8"})", 4},
                    {R"({"tabSize": 16})", 16}, {R"({"tabSize": 1})", 1}};
    for (const auto &c : tabSizes)
        EXPECT_EQ(decoded<FloatingCodeBlock>(c.json).tabSize, c.tabSize) << c.json;

    // A theme name with no match falls back to the default preset; the hyphenated name below is a
    // stored form that does match.
    EXPECT_EQ(decoded<FloatingCodeBlock>(R"({"codeTheme": "Nord"})").codeTheme,
              CodeThemePreset::mirvoDefault);
    EXPECT_EQ(decoded<FloatingCodeBlock>(R"({"codeTheme": "one-dark-pro"})").codeTheme,
              CodeThemePreset::oneDarkPro);
    // This colour is kept exactly as written, with its hash, small letters and three digits,
    // unlike the shortcut card's customColorHex.
    EXPECT_EQ(
        decoded<FloatingCodeBlock>(R"({"richTextBaseColorHex": "#abc"})").richTextBaseColorHex,
        QStringLiteral("#abc"));
    EXPECT_TRUE(decoded<FloatingCodeBlock>(R"({"language": "Text"})").isTextBlock());
}
