/*
 * Checks how stored dividers and shapes are read, including their fallbacks for bad values. Each
 * table row holds a small JSON object and the fields expected from it, with the remaining fields
 * at their defaults. Shapes have two further rules, tested separately: rotation is brought into
 * one full turn, and the text of an emoji shape is reduced to a single emoji.
 */
#include "JsonTestSupport.h"
#include "model/objects/FloatingDivider.h"
#include "model/objects/FloatingShape.h"

#include <numbers>

TEST(DrawingObjectRecordsTest, Dividers)
{
    const auto divider = decoded<FloatingDivider>("{}");
    EXPECT_EQ(divider.y, 0);
    EXPECT_EQ(divider.x, std::nullopt);
    EXPECT_EQ(divider.widthPoints, std::nullopt);
    // QJsonObject lists its keys in sorted order, so the comparison is stable. The missing x and
    // width are left out of the written object.
    EXPECT_EQ(encoded(divider).keys(), QStringList({"colorTheme", "id", "y"}));

    // A width of zero or less is treated as absent, not raised to a minimum, while 250,000 is cut
    // to 100,000. An x beyond the range is held to 1,000,000, and text there counts as absent.
    const struct
    {
        const char *json;
        std::optional<double> x;
        std::optional<double> widthPoints;
    } cases[] = {
        {R"({"x": "left"})", std::nullopt, std::nullopt},
        {R"({"x": 2000000})", 1'000'000, std::nullopt},
        {R"({"widthPoints": 0})", std::nullopt, std::nullopt},
        {R"({"widthPoints": -10})", std::nullopt, std::nullopt},
        {R"({"widthPoints": 250000})", std::nullopt, 100'000},
    };
    for (const auto &c : cases) {
        const auto read = decoded<FloatingDivider>(c.json);
        EXPECT_EQ(read.x, c.x) << c.json;
        EXPECT_EQ(read.widthPoints, c.widthPoints) << c.json;
    }
}

TEST(DrawingObjectRecordsTest, ShapeDefaultsAndClamps)
{
    const auto shape = decoded<FloatingShape>("{}");
    EXPECT_EQ(shape.kind, FloatingShapeKind::rectangle);
    EXPECT_EQ(shape.width, 120);
    EXPECT_EQ(shape.height, 90);
    EXPECT_TRUE(shape.filled);
    EXPECT_EQ(shape.lineWidth, 2);
    EXPECT_EQ(shape.colorHex, std::nullopt);
    EXPECT_EQ(shape.rotation, 0);
    EXPECT_EQ(shape.text, QString());
    EXPECT_TRUE(shape.stickerBorderEnabled);

    // Positive numbers are held to the limits, so a width of 0.2 becomes 1 and a line width of 40
    // becomes 12. Zero widths and negative line widths take the defaults of 120 and 2 instead.
    // Kinds match by exact case, so "Ellipse" falls back to rectangle.
    const struct
    {
        const char *json;
        double width, lineWidth;
        FloatingShapeKind kind = FloatingShapeKind::rectangle;
    } cases[] = {
        {R"({"width": 0.2})", 1, 2},
        {R"({"width": 0})", 120, 2},
        {R"({"width": 2e5})", 100'000, 2},
        {R"({"lineWidth": 0.1})", 120, 0.5},
        {R"({"lineWidth": 40})", 120, 12},
        {R"({"lineWidth": -1})", 120, 2},
        {R"({"kind": "circle"})", 120, 2},
        {R"({"kind": "Ellipse"})", 120, 2},
        {R"({"kind": "roundedRectangle"})", 120, 2, FloatingShapeKind::roundedRectangle},
    };
    for (const auto &c : cases) {
        const auto read = decoded<FloatingShape>(c.json);
        EXPECT_EQ(read.width, c.width) << c.json;
        EXPECT_EQ(read.lineWidth, c.lineWidth) << c.json;
        EXPECT_EQ(read.kind, c.kind) << c.json;
    }
    const auto colour = decoded<FloatingShape>(R"({"colorHex": "#ff00aa"})");
    EXPECT_EQ(colour.colorHex, QStringLiteral("FF00AA"));
    const auto badColour = decoded<FloatingShape>(R"({"colorHex": "red"})");
    EXPECT_FALSE(encoded(badColour).contains(QStringLiteral("colorHex")));
}

TEST(DrawingObjectRecordsTest, RotationIsNormalised)
{
    constexpr double pi = std::numbers::pi;
    // Results lie above -pi and up to pi, so -pi itself becomes pi. 4 turns into about -2.28 and 7
    // into about 0.72 by taking off one full turn. A tiny angle such as 0.00000005 snaps to 0.
    const struct
    {
        double stored;
        double expected;
    } cases[] = {
        {7, 7 - 2 * pi}, {4, 4 - 2 * pi}, {-pi, pi},         {2 * pi, 0},
        {0.00000005, 0}, {pi, pi},        {-4, -4 + 2 * pi}, {0.5, 0.5},
    };
    // The wrapped values come from floating-point arithmetic, so this comparison allows for the
    // last few bits.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(FloatingShape::normalizedRotation(c.stored), c.expected) << c.stored;
    EXPECT_EQ(decoded<FloatingShape>(R"({"rotation": "1"})").rotation, 0);
    EXPECT_EQ(FloatingShape::normalizedRotation(std::numeric_limits<double>::infinity()), 0);
}

TEST(DrawingObjectRecordsTest, StickersHoldOneEmoji)
{
    const QString smile = QStringLiteral("\U0001F642");
    // The first emoji wins and other text is dropped. It must start within the first 64
    // characters: after 63 letters it is found, after 64 the default smile is used. Emoji made of
    // several code points stay whole, such as the keycap that begins with an ordinary 1 and the
    // family joined by U+200D.
    const struct
    {
        QString text;
        QString expected;
    } cases[] = {
        {QStringLiteral("hello\U0001F600"), QStringLiteral("\U0001F600")},
        {QStringLiteral("no emoji here"), smile},
        {QString(), smile},
        {QString(64, u'a') + QStringLiteral("\U0001F600"), smile},
        {QString(63, u'a') + QStringLiteral("\U0001F600"), QStringLiteral("\U0001F600")},
        {QStringLiteral("1\uFE0F\u20E3"), QStringLiteral("1\uFE0F\u20E3")},
        {QStringLiteral("\u2764\uFE0F"), QStringLiteral("\u2764\uFE0F")},
        {QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467!"),
         QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467")},
    };
    for (const auto &c : cases) {
        const auto sticker = decoded<FloatingShape>(QJsonValue(QJsonObject{
            {QStringLiteral("kind"), QStringLiteral("emoji")}, {QStringLiteral("text"), c.text}}));
        EXPECT_EQ(sticker.text, c.expected) << c.text.toStdString();
    }
    EXPECT_EQ(decoded<FloatingShape>(R"({"kind": "emoji"})").text, smile);
    // Other kinds keep their text as it is, even when it contains an emoji.
    const auto shapeWithEmoji = decoded<FloatingShape>(
        QJsonValue(QJsonObject{{QStringLiteral("kind"), QStringLiteral("ellipse")},
                               {QStringLiteral("text"), QStringLiteral("hi \U0001F600")}}));
    EXPECT_EQ(shapeWithEmoji.text, QStringLiteral("hi \U0001F600"));
}
