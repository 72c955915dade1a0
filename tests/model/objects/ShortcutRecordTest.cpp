#include "JsonTestSupport.h"
#include "model/objects/cards/FloatingShortcut.h"

#include <limits>

TEST(ShortcutRecordTest, AnEmptyObjectIsAnUnboundCard)
{
    const Date before = Date::now();
    const auto shortcut = decoded<FloatingShortcut>("{}");
    EXPECT_EQ(shortcut.colorTheme, FloatingObjectColorTheme::followNote);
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
    for (const char *absent : {"customColorHex", "folder", "widthPoints", "heightPoints"})
        EXPECT_FALSE(written.contains(QLatin1StringView(absent))) << absent;
    EXPECT_EQ(decoded<FloatingShortcut>(QJsonValue(written)), shortcut);
}

TEST(ShortcutRecordTest, EveryMemberFallsBackOnItsOwn)
{
    const auto read = [](const char *json) {
        return decoded<FloatingShortcut>(json);
    };
    EXPECT_EQ(read(R"({"customColorHex": "#ff8800"})").customColorHex, QStringLiteral("FF8800"));
    EXPECT_EQ(read(R"({"customColorHex": "#FF88"})").customColorHex, std::nullopt);
    EXPECT_EQ(read(R"({"x": "12"})").x, 40);
    EXPECT_EQ(read(R"({"y": true})").y, 60);
    EXPECT_EQ(read(R"({"x": 5000000, "y": -5000000})").x, 1'000'000);
    EXPECT_EQ(read(R"({"x": 5000000, "y": -5000000})").y, -1'000'000);
    EXPECT_EQ(read(R"({"widthPoints": null})").widthPoints, std::nullopt);
    EXPECT_EQ(read(R"({"widthPoints": 5000})").widthPoints, 5000) << "kept; the view narrows it";
    const auto theme = read(R"({"colorTheme": "mauve", "name": "Backup"})");
    EXPECT_EQ(theme.colorTheme, FloatingObjectColorTheme::followNote);
    EXPECT_EQ(theme.name, QStringLiteral("Backup"));

    const QString longText(130, u'n');
    QJsonObject object;
    object.insert("name", longText);
    object.insert("folder", longText);
    object.insert("shortcutID", longText);
    const auto cut = decoded<FloatingShortcut>(QJsonValue(object));
    EXPECT_EQ(cut.name.size(), 120);
    EXPECT_EQ(cut.folder->size(), 120);
    EXPECT_EQ(cut.shortcutID.size(), 130) << "an identifier is never cut";
    EXPECT_FALSE(Json<FloatingShortcut>::read(QJsonValue(QJsonArray{})));
}

TEST(ShortcutRecordTest, TheHeldSizeOfTheCard)
{
    FloatingShortcut shortcut;
    EXPECT_EQ(shortcut.heldWidth(), 208);
    EXPECT_EQ(shortcut.heldHeight(), 52);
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
    for (const char *key : {"colorTheme", "id", "shortcutID", "name", "addedAt", "x", "y"})
        EXPECT_TRUE(written.contains(QLatin1StringView(key))) << key;
    for (const char *absent : {"customColorHex", "folder", "widthPoints", "heightPoints"})
        EXPECT_FALSE(written.contains(QLatin1StringView(absent))) << absent;
    EXPECT_EQ(decoded<FloatingShortcut>(QJsonValue(written)), made);

    FloatingShortcut later = made;
    later.addedAt = Date(1001);
    EXPECT_NE(later, made) << "records differing only in addedAt";
}
