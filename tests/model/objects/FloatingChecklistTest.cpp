/*
 * Checks how a stored checklist is read, copied and turned into plain text. Reading repairs the
 * rows one at a time and holds numbers and captions to their limits, so a damaged record still
 * gives a usable list. A pasted copy starts from such a list and keeps its content but takes new
 * identifiers and dates. The plain text is built from the title, rows and caption, leaving out
 * what is blank.
 */
#include "JsonTestSupport.h"
#include "model/objects/FloatingChecklist.h"
#include "model/values/Date.h"

namespace {

// Puts the unreadable rows first, so a test can push the good ones past the number of rows that
// get examined. Good rows are numbered from 0.
QJsonValue rowsWithBadOnes(qsizetype leadingBad, qsizetype good)
{
    QJsonArray items;
    for (qsizetype i = 0; i < leadingBad; ++i)
        items.append(QStringLiteral("not a row"));
    for (qsizetype i = 0; i < good; ++i)
        items.append(QJsonObject{{QStringLiteral("text"), QStringLiteral("row %1").arg(i)}});
    return QJsonObject{{QStringLiteral("items"), items}};
}

} // namespace

TEST(FloatingChecklistTest, EmptyChecklist)
{
    const Date before = Date::now();
    const auto checklist = decoded<FloatingChecklist>("{}");
    // A checklist has at least one row: with nothing stored, an empty unchecked one is made.
    ASSERT_EQ(checklist.items.size(), 1);
    EXPECT_EQ(checklist.items[0].text, QString());
    EXPECT_FALSE(checklist.items[0].isChecked);
    EXPECT_EQ(checklist.x, 40);
    EXPECT_EQ(checklist.y, 60);
    EXPECT_EQ(checklist.width, 280);
    EXPECT_EQ(checklist.manualHeight, std::nullopt);
    EXPECT_TRUE(checklist.showsBackground);
    EXPECT_FALSE(checklist.moveCompletedItemsToBottom);
    EXPECT_TRUE(checklist.completionWaveEnabled);
    EXPECT_EQ(checklist.completionStyle, ChecklistCompletionStyle::checkmark);
    EXPECT_EQ(checklist.fontScale, 1);
    EXPECT_EQ(checklist.rowDensity, 1);
    // The modified date is taken from the created date; two separate readings of the clock could
    // differ and fail this.
    EXPECT_EQ(checklist.createdAt, checklist.modifiedAt);
    EXPECT_GE(checklist.createdAt, before);
}

TEST(FloatingChecklistTest, RowsAreReadOneByOne)
{
    const auto count = [](const QJsonValue &json) {
        return decoded<FloatingChecklist>(json).items.size();
    };
    EXPECT_EQ(count(jsonValue(R"({"items": []})")), 1);
    EXPECT_EQ(count(jsonValue(R"({"items": "rows"})")), 1);
    // At most 200 rows are kept from the 250 given.
    EXPECT_EQ(count(rowsWithBadOnes(0, 250)), 200);
    EXPECT_EQ(count(rowsWithBadOnes(1, 1)), 1);
    // The limit also covers rows that fail to read: the 200 bad ones use it up, the good row after
    // them is not reached, and the list gets the empty replacement row.
    const auto beyondTheExamined = decoded<FloatingChecklist>(rowsWithBadOnes(200, 1));
    ASSERT_EQ(beyondTheExamined.items.size(), 1);
    EXPECT_EQ(beyondTheExamined.items[0].text, QString()) << "a new empty row, not row 0";

    // An unreadable footnote identifier costs the whole row, not just that field, so "c" moves up
    // to index 1.
    const auto badFootnote = decoded<FloatingChecklist>(
        R"({"items": [{"text": "a"}, {"text": "b", "footnoteID": 7}, {"text": "c"}]})");
    ASSERT_EQ(badFootnote.items.size(), 2);
    EXPECT_EQ(badFootnote.items[1].text, QStringLiteral("c"));

    const auto twins = decoded<FloatingChecklist>(
        R"({"items": [{"id": "0A1B2C3D-0000-4000-8000-000000000001", "text": "a"},
                      {"id": "0A1B2C3D-0000-4000-8000-000000000001", "text": "b"}]})");
    // QUuid prints lower-case letters, hence the conversion before comparing.
    EXPECT_EQ(twins.items[0].id.toString(QUuid::WithoutBraces).toUpper(),
              QStringLiteral("0A1B2C3D-0000-4000-8000-000000000001"));
    // Both rows survive a shared identifier: the first keeps it and the second gets a new one.
    EXPECT_NE(twins.items[1].id, twins.items[0].id);
}

TEST(FloatingChecklistTest, NumbersAreClamped)
{
    // Numbers move to the nearest limit, so a width of -5 becomes 220, while text gives the
    // default of 280. A manual height of 0 is different and means no manual height. The limits are
    // 0.6 to 2.5 for the font scale and 0.45 to 1.2 for the row density.
    const struct
    {
        const char *json;
        double width;
        std::optional<double> manualHeight;
        double fontScale, rowDensity;
    } cases[] = {
        {R"({"width": 100})", 220, std::nullopt, 1, 1},
        {R"({"width": 1000})", 720, std::nullopt, 1, 1},
        {R"({"width": -5})", 220, std::nullopt, 1, 1},
        {R"({"width": "wide"})", 280, std::nullopt, 1, 1},
        {R"({"manualHeight": 0})", 280, std::nullopt, 1, 1},
        {R"({"manualHeight": 20000})", 280, 10'000, 1, 1},
        {R"({"fontScale": 0.1, "rowDensity": 2})", 280, std::nullopt, 0.6, 1.2},
        {R"({"fontScale": 9, "rowDensity": 0})", 280, std::nullopt, 2.5, 0.45},
    };
    for (const auto &c : cases) {
        const auto checklist = decoded<FloatingChecklist>(c.json);
        EXPECT_EQ(checklist.width, c.width) << c.json;
        EXPECT_EQ(checklist.manualHeight, c.manualHeight) << c.json;
        EXPECT_EQ(checklist.fontScale, c.fontScale) << c.json;
        EXPECT_EQ(checklist.rowDensity, c.rowDensity) << c.json;
    }
    EXPECT_EQ(decoded<FloatingChecklist>(R"({"completionStyle": "circle"})").completionStyle,
              ChecklistCompletionStyle::checkmark);
    // The modified date follows the stored created date, not the current time.
    const auto dated = decoded<FloatingChecklist>(R"({"createdAt": 12345})");
    EXPECT_EQ(dated.modifiedAt, Date(12345));
}

TEST(FloatingChecklistTest, TitlesAndCaptionsBecomeOneLine)
{
    // Each line break becomes one space, so two in a row leave two spaces, but a \r\n pair counts
    // as one. Outer spaces are kept, and titles are cut at 200 characters.
    const struct
    {
        QString title;
        QString expected;
    } cases[] = {
        {QStringLiteral("Two\nlines"), QStringLiteral("Two lines")},
        {QStringLiteral("Two\n\nlines"), QStringLiteral("Two  lines")},
        {QStringLiteral("Windows\r\nline"), QStringLiteral("Windows line")},
        {QStringLiteral("  padded  "), QStringLiteral("  padded  ")},
        {QString(300, u'x'), QString(200, u'x')},
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        // The caption adds 400 letters to the title, so the row with 300 x reaches 700 characters
        // and tests the limit of 500.
        const auto checklist = decoded<FloatingChecklist>(QJsonValue(
            QJsonObject{{QStringLiteral("title"), c.title},
                        {QStringLiteral("caption"), QString(c.title + QString(400, u'y'))}}));
        EXPECT_EQ(checklist.title, c.expected) << c.title.toStdString();
        EXPECT_FALSE(checklist.caption->contains(u'\n'));
        EXPECT_LE(checklist.caption->size(), 500);
    }
}

TEST(FloatingChecklistTest, PastedCopyHasFreshIdentities)
{
    auto source = decoded<FloatingChecklist>(
        R"({"title": "Trip", "caption": "Pack", "colorTheme": "rose", "customColorHex": "abcdef",
            "footnoteID": "0A1B2C3D-0000-4000-8000-000000000009", "createdAt": 1, "modifiedAt": 2,
            "items": [{"text": "Passport", "footnoteID": "0A1B2C3D-0000-4000-8000-000000000008"},
                      {"text": "Tickets"}]})");
    const Date before = Date::now();
    // The position is checked as in a stored record: 1e9 is held to 1,000,000, and NaN, which no
    // limit can hold, becomes the default y of 60.
    const FloatingChecklist copy = FloatingChecklist::pastedCopy(source, 1e9, std::nan(""));
    EXPECT_NE(copy.id, source.id);
    ASSERT_EQ(copy.items.size(), 2);
    // Rows keep their order and text but lose their identifiers and footnotes, so the copy shares
    // no identity with its source.
    for (qsizetype i = 0; i < copy.items.size(); ++i) {
        EXPECT_NE(copy.items[i].id, source.items[i].id);
        EXPECT_EQ(copy.items[i].footnoteID, std::nullopt);
        EXPECT_EQ(copy.items[i].text, source.items[i].text);
    }
    EXPECT_EQ(copy.footnoteID, std::nullopt);
    EXPECT_EQ(copy.x, 1'000'000);
    EXPECT_EQ(copy.y, 60);
    EXPECT_EQ(copy.title, source.title);
    EXPECT_EQ(copy.caption, source.caption);
    EXPECT_EQ(copy.colorTheme, FloatingObjectColorTheme::rose);
    // The source was stored in lower case; reading raised the letters before the copy was made.
    EXPECT_EQ(copy.customColorHex, QStringLiteral("ABCDEF"));
    EXPECT_GE(copy.createdAt, before);
    EXPECT_GE(copy.modifiedAt, copy.createdAt);
}

TEST(FloatingChecklistTest, PlainText)
{
    // Built directly: reading would derive the parent's check from its subtask.
    FloatingChecklist groceries;
    groceries.title = QStringLiteral("Groceries");
    groceries.completionStyle = ChecklistCompletionStyle::xMark;
    InlineChecklistItem milk = InlineChecklistItem::make(QStringLiteral("Milk"));
    milk.isChecked = true;
    InlineChecklistItem eggs = InlineChecklistItem::make(QStringLiteral("Eggs"));
    eggs.indent = 1;
    eggs.progressEnabled = true;
    eggs.progressCurrent = 2;
    groceries.items = {milk, eggs};
    // The checked row shows the mark of the list's completion style and the open one an empty box.
    // One indent level gives two spaces, and the progress of 2 follows the text in brackets.
    EXPECT_EQ(groceries.plainText(), QStringLiteral("Groceries\n\u2612 Milk\n  \u2610 Eggs "
                                                    "(Worked on 2 times)"));

    const auto marks = decoded<FloatingChecklist>(
        R"({"completionStyle": "filledBox", "title": "  ", "caption": " Done \n",
            "items": [{"text": " Walk ", "isChecked": true}, {"text": "   "}]})");
    // The blank title and blank row leave no empty lines behind, and the row text and caption are
    // trimmed.
    EXPECT_EQ(marks.plainText(), QStringLiteral("\u25A0 Walk\nDone"));
    // A new list has one empty row, which must not appear as a lone box.
    EXPECT_EQ(decoded<FloatingChecklist>("{}").plainText(), QString());
}
