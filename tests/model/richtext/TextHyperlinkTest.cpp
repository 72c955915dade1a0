#include "JsonTestSupport.h"
#include "model/appearance/ColorMath.h"
#include "model/richtext/TextHyperlink.h"

TEST(TextHyperlinkTest, SanitisingKeepsLinksThatFitTheText)
{
    const QString text = QStringLiteral("see cafe\u0301 and more text");
    const auto link = [](qint64 location, qint64 length, const char *destination = "https://a.b") {
        return TextHyperlink{location, length, QString::fromLatin1(destination)};
    };
    const struct
    {
        const char *what;
        QList<TextHyperlink> links;
        std::optional<QList<TextHyperlink>> expected;
    } cases[] = {
        {"sorted by location", {link(14, 4), link(0, 3)}, QList{link(0, 3), link(14, 4)}},
        {"past the end", {link(20, 10)}, std::nullopt},
        {"empty", {link(2, 0)}, std::nullopt},
        {"negative", {link(-1, 3)}, std::nullopt},
        {"overlapping the previous survivor", {link(0, 5), link(4, 3)}, QList{link(0, 5)}},
        {"splitting a character", {link(4, 4)}, std::nullopt},
        {"whole character", {link(4, 5)}, QList{link(4, 5)}},
        {"no scheme", {link(0, 3, "a.b/c")}, std::nullopt},
        {"mail link", {link(0, 3, "mailto:a@b.c")}, QList{link(0, 3, "mailto:a@b.c")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextHyperlink::sanitized(c.links, text), c.expected) << c.what;
    EXPECT_EQ(TextHyperlink::sanitized(std::nullopt, text), std::nullopt);
}

TEST(TextHyperlinkTest, AllThreeKeysAreRequired)
{
    EXPECT_TRUE(Json<TextHyperlink>::read(
        jsonValue(R"({"location": 1, "length": 2, "destination": "https://x.y"})")));
    EXPECT_FALSE(Json<TextHyperlink>::read(jsonValue(R"({"location": 1, "length": 2})")));
    EXPECT_FALSE(Json<TextHyperlink>::read(
        jsonValue(R"({"location": 1.5, "length": 2, "destination": "https://x.y"})")));
}

TEST(TextHyperlinkTest, LinkColourReadsAgainstItsBackground)
{
    const Rgb base{0, 0.4, 0.85, 1};
    EXPECT_EQ(TextHyperlink::linkColor(Rgb{1, 1, 1, 1}), base) << "already readable on white";
    const Rgb onBlack = TextHyperlink::linkColor(Rgb{0, 0, 0, 1});
    EXPECT_GT(onBlack.red, base.red) << "lightened on black";
    EXPECT_GE(ColorMath::minimumContrastRatio(onBlack, {Rgb{0, 0, 0, 1}}), 4.5);
}
