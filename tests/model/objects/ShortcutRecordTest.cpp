/*
 * Pins down how a shortcut card is read from JSON, written back, sized and built in code. Most
 * tests pass a small object through decoded and compare the result with literal defaults or
 * limits; the written form comes from encoded and is decoded again to prove that nothing is lost.
 * Two paths lead to a record, the decoder and FloatingShortcut::made, and they treat odd positions
 * and long folders differently. Stored sizes stay as given, and heldWidth and heldHeight apply the
 * limits when asked.
 */
#include "JsonTestSupport.h"
#include "model/objects/cards/FloatingShortcut.h"

#include <limits>

TEST(ShortcutRecordTest, AnEmptyObjectIsAnUnboundCard)
{
    // Taken before decoding, because a missing addedAt is filled with a time no earlier than this
    // one.
    const Date before = Date::now();
    const auto shortcut = decoded<FloatingShortcut>("{}");
    EXPECT_EQ(shortcut.colorTheme, FloatingObjectColorTheme::followNote);
    // The card gets an id of its own even when the JSON has none, while shortcutID stays empty;
    // that pair is what unbound means here.
    EXPECT_FALSE(shortcut.id.isNull());
    EXPECT_TRUE(shortcut.shortcutID.isEmpty());
    EXPECT_TRUE(shortcut.name.isEmpty());
    EXPECT_EQ(shortcut.folder, std::nullopt);
    EXPECT_GE(shortcut.addedAt, before);
    EXPECT_EQ(shortcut.x, 40);
    EXPECT_EQ(shortcut.y, 60);
    EXPECT_EQ(shortcut.widthPoints, std::nullopt);
    EXPECT_EQ(shortcut.heightPoints, std::nullopt);
    const QJsonObject written = encoded(shortcut);
    // Absent optionals leave their keys out of the object altogether, rather than writing null.
    for (const char *absent : {"customColorHex", "folder", "widthPoints", "heightPoints"})
        EXPECT_FALSE(written.contains(QLatin1StringView(absent))) << absent;
    // The filled-in id and addedAt must be written too, or a second read would make up new ones
    // and the records would differ.
    EXPECT_EQ(decoded<FloatingShortcut>(QJsonValue(written)), shortcut);
}

TEST(ShortcutRecordTest, EveryMemberFallsBackOnItsOwn)
{
    const auto read = [](const char *json) {
        return decoded<FloatingShortcut>(json);
    };
    // A colour is normalised on reading: the hash goes and the letters become capitals. Four
    // digits, as in the next case, give no colour at all.
    EXPECT_EQ(read(R"({"customColorHex": "#ff8800"})").customColorHex, QStringLiteral("FF8800"));
    EXPECT_EQ(read(R"({"customColorHex": "#FF88"})").customColorHex, std::nullopt);
    // Values of the wrong JSON type are not converted: the string "12" does not become 12, nor
    // true 1, so the defaults 40 and 60 stand.
    EXPECT_EQ(read(R"({"x": "12"})").x, 40);
    EXPECT_EQ(read(R"({"y": true})").y, 60);
    // A number out of range is clamped to one million either way instead of falling back to the
    // default.
    EXPECT_EQ(read(R"({"x": 5000000, "y": -5000000})").x, 1'000'000);
    EXPECT_EQ(read(R"({"x": 5000000, "y": -5000000})").y, -1'000'000);
    EXPECT_EQ(read(R"({"widthPoints": null})").widthPoints, std::nullopt);
    EXPECT_EQ(read(R"({"widthPoints": 5000})").widthPoints, 5000) << "kept; the view narrows it";
    // An unknown theme costs only the theme; the name beside it survives.
    const auto theme = read(R"({"colorTheme": "mauve", "name": "Backup"})");
    EXPECT_EQ(theme.colorTheme, FloatingObjectColorTheme::followNote);
    EXPECT_EQ(theme.name, QStringLiteral("Backup"));

    // Ten characters over the limit of 120, so a cut shows in the name and folder and its absence
    // shows in shortcutID.
    const QString longText(130, u'n');
    QJsonObject object;
    object.insert("name", longText);
    object.insert("folder", longText);
    object.insert("shortcutID", longText);
    const auto cut = decoded<FloatingShortcut>(QJsonValue(object));
    EXPECT_EQ(cut.name.size(), 120);
    EXPECT_EQ(cut.folder->size(), 120);
    EXPECT_EQ(cut.shortcutID.size(), 130) << "an identifier is never cut";
    // Defaults stand in for missing members, not for a value of the wrong shape: an array yields
    // no record.
    EXPECT_FALSE(Json<FloatingShortcut>::read(QJsonValue(QJsonArray{})));
}

TEST(ShortcutRecordTest, TheHeldSizeOfTheCard)
{
    FloatingShortcut shortcut;
    EXPECT_EQ(shortcut.heldWidth(), 208);
    EXPECT_EQ(shortcut.heldHeight(), 52);
    // Widths are held to 120–520 and heights to 44–160. The same number goes into both, so 90 is
    // raised to 120 as a width but kept as a height, and 400 is kept as a width but lowered to 160
    // as a height. Not-a-number lands on the minimum.
    const struct
    {
        double chosen;
        double width;
        double height;
    } cases[] = {{90, 120, 90},
                 {900, 520, 160},
                 {20, 120, 44},
                 {400, 400, 160},
                 {std::numeric_limits<double>::quiet_NaN(), 120, 44}};
    for (const auto &c : cases) {
        shortcut.widthPoints = c.chosen;
        shortcut.heightPoints = c.chosen;
        EXPECT_EQ(shortcut.heldWidth(), c.width) << c.chosen;
        EXPECT_EQ(shortcut.heldHeight(), c.height) << c.chosen;
    }
}

TEST(ShortcutRecordTest, AMadeRecordWritesEveryMemberButAbsentOptionalsAndComparesThemAll)
{
    FloatingShortcut made;
    made.id = QUuid::createUuid();
    made.addedAt = Date(1000);
    const QJsonObject written = encoded(made);
    // The empty shortcutID and name are still written, since they are plain strings and not
    // optionals.
    for (const char *key : {"colorTheme", "id", "shortcutID", "name", "addedAt", "x", "y"})
        EXPECT_TRUE(written.contains(QLatin1StringView(key))) << key;
    for (const char *absent : {"customColorHex", "folder", "widthPoints", "heightPoints"})
        EXPECT_FALSE(written.contains(QLatin1StringView(absent))) << absent;
    EXPECT_EQ(decoded<FloatingShortcut>(QJsonValue(written)), made);

    // A copy that differs by one step of addedAt shows that equality takes the time into account.
    FloatingShortcut later = made;
    later.addedAt = Date(1001);
    EXPECT_NE(later, made) << "records differing only in addedAt";
}

TEST(ShortcutRecordTest, TheInitialiserCutsTheNameAndMapsAPositionLikeTheDecoder)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Finite positions are clamped to a million either way. Infinities and not-a-number become 0,
    // neither the nearest limit nor the 40 and 60 used for missing keys.
    const struct
    {
        double given;
        double held;
    } positions[] = {{12.5, 12.5}, {5'000'000, 1'000'000}, {-5'000'000, -1'000'000},
                     {nan, 0},     {inf, 0},             {-inf, 0}};
    const QUuid id = QUuid::createUuid();
    for (const auto &p : positions) {
        // The three strings use different letters, so swapped arguments would show up in the
        // checks on the name and folder.
        const auto made = FloatingShortcut::made(
            FloatingObjectColorTheme::blue, QStringLiteral("FF8800"), id, QString(130, u's'),
            QString(130, u'n'), QString(130, u'f'), Date(1000), p.given, p.given, 5000, 70);
        EXPECT_EQ(made.x, p.held) << p.given;
        EXPECT_EQ(made.y, p.held) << p.given;
        EXPECT_EQ(made.name, QString(120, u'n'));
        EXPECT_EQ(made.shortcutID.size(), 130) << "an identifier is never cut";
        EXPECT_EQ(made.folder, QString(130, u'f')) << "only a pick or a read cuts the folder";
        EXPECT_EQ(made.colorTheme, FloatingObjectColorTheme::blue);
        EXPECT_EQ(made.customColorHex, QStringLiteral("FF8800"));
        EXPECT_EQ(made.id, id);
        EXPECT_EQ(made.addedAt, Date(1000));
        EXPECT_EQ(made.widthPoints, 5000) << "sizes are kept as given";
    }
    // One visible character made of three emoji and two joiners: 3 × 2 + 2 = 8 UTF-16 units.
    const QString family = QStringLiteral("👨‍👩‍👧");
    QString graphemes;
    for (int i = 0; i < 121; ++i)
        graphemes += family;
    const auto cut = FloatingShortcut::made(FloatingObjectColorTheme::followNote, std::nullopt,
                                            id, QString(), graphemes, std::nullopt, Date(0), 0,
                                            0, std::nullopt, std::nullopt);
    // 121 families are 968 units; 968 / 121 × 120 leaves 960, which is 120 whole families. A cut
    // at 120 units would keep only 15.
    EXPECT_EQ(cut.name, graphemes.left(graphemes.size() / 121 * 120)) << "user-perceived characters";
}
