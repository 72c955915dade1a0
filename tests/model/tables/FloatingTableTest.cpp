/*
 * Checks how FloatingTable is read from JSON, written back, compared, hashed, copied and turned
 * into search text. Most tests start from the valid JSON in oneCellTable, swap in one member
 * through a helper, decode it and look at the field that comes out. Reading is lenient: a bad
 * member costs only itself, grids are padded or cut to their limits, and values that cannot be
 * understood are kept for writing. Encoding and decoding again must give an equal table.
 */
#include "JsonTestSupport.h"
#include "model/tables/FloatingTable.h"
#include "model/values/Identifier.h"

#include <QtCore/QJsonArray>
#include <cmath>
#include <functional>

namespace {

// Ids and dates are fixed here so that repeated reads give the same table. Position, width and
// style are left out, which lets the tests see their defaults.
const char *const oneCellTable = R"({"id": "0A1B2C3D-0000-4000-8000-000000000001",
    "columns": [{"id": "0A1B2C3D-0000-4000-8000-0000000000C1", "title": "A"}],
    "rows": [{"id": "0A1B2C3D-0000-4000-8000-0000000000A1", "cells": [{"rawValue": "1"}]}],
    "createdAt": 700000000, "modifiedAt": 700000000})";

// Adds or replaces one top-level member and leaves the rest valid, so a surprising result can only
// come from that member.
FloatingTable tableWith(const QString &member, const QJsonValue &value)
{
    QJsonObject object = jsonObject(oneCellTable);
    object.insert(member, value);
    return decoded<FloatingTable>(QJsonValue(object));
}

// Replaces the whole column list with the one given column. The single row still has one cell, so
// the grid stays one by one.
TableColumn columnFrom(const char *json)
{
    QJsonObject object = jsonObject(oneCellTable);
    object.insert(QStringLiteral("columns"), QJsonArray{jsonValue(json)});
    return decoded<FloatingTable>(QJsonValue(object)).columns.at(0);
}

// Puts the given cell into a new row under the single column of oneCellTable. That row carries no
// id, which the reader accepts.
TableCell cellFrom(const char *json)
{
    QJsonObject object = jsonObject(oneCellTable);
    object.insert(QStringLiteral("rows"), jsonValue(R"([{"cells": []}])").toArray());
    QJsonObject row{{QStringLiteral("cells"), QJsonArray{jsonValue(json)}}};
    object.insert(QStringLiteral("rows"), QJsonArray{row});
    return decoded<FloatingTable>(QJsonValue(object)).rows.at(0).cells.at(0);
}

} // namespace

TEST(FloatingTableTest, EmptyOrMissingGridsGetTheDefaults)
{
    // An empty column list and a missing row list are treated alike: both give two entries, for a
    // two by two grid.
    const FloatingTable table = decoded<FloatingTable>(R"({"columns": []})");
    ASSERT_EQ(table.columns.size(), 2);
    for (const TableColumn &column : table.columns) {
        EXPECT_EQ(column.title, QString());
        EXPECT_EQ(column.type, ColumnType::text);
        EXPECT_EQ(column.alignment, ColumnAlignment::leading);
    }
    // Default columns need ids of their own, because edits find a column by its id.
    EXPECT_NE(table.columns[0].id, table.columns[1].id);
    ASSERT_EQ(table.rows.size(), 2);
    for (const TableRow &row : table.rows)
        EXPECT_EQ(row.cells, QList<TableCell>(2));
    EXPECT_EQ(table.style, TableStyle());

    // Rows all deleted are written as an empty list and read back as two empty rows.
    FloatingTable edited = table;
    edited.rows.clear();
    const QJsonObject written = encoded(edited);
    EXPECT_EQ(written.value(QStringLiteral("rows")), QJsonArray());
    EXPECT_EQ(decoded<FloatingTable>(QJsonValue(written)).rows.size(), 2);

    // A column that is not an object is stepped over; the others keep their order.
    const FloatingTable skipped = decoded<FloatingTable>(
        R"({"columns": [{"title": "A"}, 7, {"title": "B"}], "rows": [{"cells": [{"rawValue": "x"}]}]})");
    // The bare 7 is dropped, which moves "B" from index 2 to index 1.
    ASSERT_EQ(skipped.columns.size(), 2);
    EXPECT_EQ(skipped.columns[1].title, QStringLiteral("B"));
    EXPECT_EQ(skipped.rows[0].cells.size(), 2) << "a short row is padded";
    // Nothing in this list is a usable column, so it ends like an empty one, with the two default
    // columns.
    EXPECT_EQ(decoded<FloatingTable>(R"({"columns": [3, "x"]})").columns.size(), 2);
}

TEST(FloatingTableTest, GridLimitsAndPadding)
{
    // Thirteen columns, thirteen cells in a row and 250 rows each go past a limit. Reading cuts
    // them to 12, 12 and 200 instead of refusing the table.
    QJsonArray columns;
    for (int i = 0; i < 13; ++i)
        columns.append(QJsonObject{{QStringLiteral("title"), QString::number(i)}});
    QJsonArray thirteenCells;
    for (int i = 0; i < 13; ++i)
        thirteenCells.append(QJsonObject{{QStringLiteral("rawValue"), QString::number(i)}});
    QJsonArray rows;
    for (int i = 0; i < 250; ++i)
        rows.append(QJsonObject{{QStringLiteral("cells"), thirteenCells}});
    const FloatingTable wide = decoded<FloatingTable>(QJsonValue(
        QJsonObject{{QStringLiteral("columns"), columns}, {QStringLiteral("rows"), rows}}));
    EXPECT_EQ(wide.columns.size(), 12);
    EXPECT_EQ(wide.rows.size(), 200);
    EXPECT_EQ(wide.rows[0].cells.size(), 12);
    // The cells are numbered from "0", so "11" in the last place shows that the surplus was cut
    // from the end.
    EXPECT_EQ(wide.rows[0].cells[11].rawValue, QStringLiteral("11"));

    // Three columns set the row length: the row with one cell is padded with two empty ones, and
    // the row with five loses its last two, "e" among them.
    const FloatingTable three = decoded<FloatingTable>(
        R"({"columns": [{}, {}, {}], "rows": [{"cells": [{"rawValue": "a"}]},
            {"cells": [{}, {}, {}, {}, {"rawValue": "e"}]}]})");
    EXPECT_EQ(three.rows[0].cells.size(), 3);
    EXPECT_EQ(three.rows[0].cells[0].rawValue, QStringLiteral("a"));
    EXPECT_EQ(three.rows[1].cells.size(), 3);
}

TEST(FloatingTableTest, RepeatedIdsAreMadeUnique)
{
    // Both columns share one id, and so do both rows. Edits look rows and columns up by id, so a
    // repeat would make the second one unreachable.
    const FloatingTable table = decoded<FloatingTable>(
        R"({"columns": [{"id": "0A1B2C3D-0000-4000-8000-0000000000C1"},
                        {"id": "0A1B2C3D-0000-4000-8000-0000000000C1"}],
            "rows": [{"id": "0A1B2C3D-0000-4000-8000-0000000000A1", "cells": [{"rawValue": "first"}]},
                     {"id": "0A1B2C3D-0000-4000-8000-0000000000A1", "cells": [{"rawValue": "second"}]}]})");
    const QUuid column = *Identifier::parse(u"0A1B2C3D-0000-4000-8000-0000000000C1");
    const QUuid row = *Identifier::parse(u"0A1B2C3D-0000-4000-8000-0000000000A1");
    EXPECT_EQ(table.columns[0].id, column) << "the first keeps its id";
    EXPECT_NE(table.columns[1].id, column);
    EXPECT_EQ(table.rows[0].id, row);
    EXPECT_NE(table.rows[1].id, row);
    // The fresh ids are stored, so they hold from one read to the next.
    const FloatingTable again = decoded<FloatingTable>(QJsonValue(encoded(table)));
    // The written JSON no longer holds a repeat, so the second read has nothing to replace and
    // must return the same id.
    EXPECT_EQ(again.rows[1].id, table.rows[1].id);
    EXPECT_EQ(again.rows[1].cells[0].rawValue, QStringLiteral("second"));
}

TEST(FloatingTableTest, GeometryIsReadAndMadeByTheirOwnRules)
{
    // Each case stores one member and expects the defaults for the others: x 40, y 60 and width
    // 300. Coordinates are limited to one million either way.
    const struct
    {
        const char *member;
        double stored;
        double x, y, width;
    } reads[] = {
        {"width", 100, 40, 60, 220},          {"width", 5000, 40, 60, 880},
        {"width", -5, 40, 60, 220},           {"width", 0, 40, 60, 220},
        {"x", 2'000'000, 1'000'000, 60, 300}, {"y", -3'000'000, 40, -1'000'000, 300},
    };
    for (const auto &read : reads) {
        SCOPED_TRACE(read.member);
        const FloatingTable table = tableWith(QString::fromLatin1(read.member), read.stored);
        EXPECT_EQ(table.x, read.x);
        EXPECT_EQ(table.y, read.y);
        EXPECT_EQ(table.width, read.width);
    }
    // A stored height of zero means no manual height. Large heights are cut to 1400, while a small
    // one such as 30 stays as it is.
    EXPECT_EQ(tableWith(QStringLiteral("manualHeight"), 0).manualHeight, std::nullopt);
    EXPECT_EQ(tableWith(QStringLiteral("manualHeight"), 2000).manualHeight, 1400);
    EXPECT_EQ(tableWith(QStringLiteral("manualHeight"), 30).manualHeight, 30);

    // Geometry set in code follows a different rule from stored geometry: a width of -5 or 0
    // becomes the default 300 in normalizeGeometry, but reading the same numbers gives the minimum
    // 220. Keep the two paths apart when changing either. Positive widths are held between 220 and
    // 880 on both.
    const struct
    {
        double width, expected;
    } made[] = {{-5, 300}, {0, 300}, {NAN, 300}, {100, 220}, {1000, 880}, {1e9, 880}, {500, 500}};
    for (const auto &[width, expected] : made) {
        FloatingTable table;
        table.width = width;
        table.x = INFINITY;
        table.y = NAN;
        // A negative height is removed altogether, not raised to some minimum.
        table.manualHeight = -1;
        table.normalizeGeometry();
        EXPECT_EQ(table.width, expected) << width;
        EXPECT_EQ(table.x, 40);
        EXPECT_EQ(table.y, 60);
        EXPECT_EQ(table.manualHeight, std::nullopt);
    }
}

TEST(FloatingTableTest, MembersReadLeniently)
{
    // An unknown theme name falls back to followNote instead of failing the table.
    EXPECT_EQ(tableWith(QStringLiteral("colorTheme"), QStringLiteral("plaid")).colorTheme,
              FloatingObjectColorTheme::followNote);
    // The leading hash is dropped and the letters are raised to capitals, so one colour has one
    // stored form. Text without six digits is no colour at all.
    EXPECT_EQ(tableWith(QStringLiteral("customColorHex"), QStringLiteral("#ff8800")).customColorHex,
              QStringLiteral("FF8800"));
    EXPECT_EQ(tableWith(QStringLiteral("customColorHex"), QStringLiteral("#ff88")).customColorHex,
              std::nullopt);
    // A style that is not an object gives the default style, while an object may carry just the
    // members it wants to set.
    EXPECT_EQ(tableWith(QStringLiteral("style"), 5).style, TableStyle());
    EXPECT_FALSE(tableWith(QStringLiteral("style"), jsonValue(R"({"showsHeader": false})"))
                     .style.showsHeader);

    // Percent exists as a cell format but not as a column type, so here it is an unknown word and
    // reads as text.
    EXPECT_EQ(columnFrom(R"({"type": "percent"})").type, ColumnType::text);
    EXPECT_EQ(columnFrom(R"({"type": "currency"})").type, ColumnType::currency);
    EXPECT_EQ(columnFrom(R"({"alignment": "right"})").alignment, ColumnAlignment::leading);
    // A fraction above 1 is limited to 1.0. Zero means that no width was set, which is different
    // from a column of no width.
    EXPECT_EQ(columnFrom(R"({"widthFraction": 1.5})").widthFraction, 1.0);
    EXPECT_EQ(columnFrom(R"({"widthFraction": 0})").widthFraction, std::nullopt);
    EXPECT_EQ(columnFrom(R"({"widthFraction": 0.25})").widthFraction, 0.25);
    EXPECT_TRUE(columnFrom(R"({"wrap": true})").wrap);

    // Two known kinds in one format leave no way to choose between them, so the cell gets no
    // format.
    EXPECT_EQ(
        cellFrom(R"({"format": {"decimal": {"places": 2}, "percent": {"places": 1}}})").format,
        std::nullopt);
    EXPECT_EQ(cellFrom(R"({"format": {"integer": {}}})").format, TableCellFormat::integer());
    // The decimal kind needs its places, while the integer kind above is complete without any.
    EXPECT_EQ(cellFrom(R"({"format": {"decimal": {}}})").format, std::nullopt);
    // An unknown key beside a single known kind does no harm, and the number of places is taken as
    // stored, even when negative.
    EXPECT_EQ(cellFrom(R"({"format": {"scientific": {"places": -3}, "other": 1}})").format,
              TableCellFormat::scientific(-3));
    const TableCell kept = cellFrom(R"({"rawValue": "7", "format": {"decimal": {}}})");
    EXPECT_EQ(kept.rawValue, QStringLiteral("7")) << "a bad format costs the cell nothing else";

    // Here the value itself has the wrong shape, so the read gives nothing. The leniency above
    // applies to members inside a table that can be read.
    EXPECT_FALSE(Json<FloatingTable>::read(QJsonValue(3)));
    EXPECT_FALSE(Json<TableCellFormat>::read(jsonValue(R"({"decimal": 2})")));
}

TEST(FloatingTableTest, UnreadMembersAreWrittenBackUntilTheirFieldChanges)
{
    // The stored column and cell hold words and members the model has no value for: an unknown
    // type, alignment and format, and an extra member.
    QJsonObject stored = jsonObject(oneCellTable);
    stored.insert(QStringLiteral("columns"),
                  jsonValue(R"([{"id": "0A1B2C3D-0000-4000-8000-0000000000C1", "type": "percent",
                                 "alignment": "justified", "future": [1]}])"));
    stored.insert(QStringLiteral("rows"),
                  jsonValue(R"([{"id": "0A1B2C3D-0000-4000-8000-0000000000A1",
                                 "cells": [{"rawValue": "1", "format": {"money": {}}}]}])"));
    FloatingTable table = decoded<FloatingTable>(QJsonValue(stored));
    // The unknown type reads as text, yet "percent" is what gets written, so opening and saving a
    // table loses nothing. Exact equality also means that no defaults are added for members that
    // were left out, such as the width.
    EXPECT_EQ(encoded(table), stored);

    // Setting a field gives up the stored value behind that field alone. The type becomes
    // "number", while the unknown alignment and the extra member, which were not touched, are
    // still written as they came.
    table.columns[0].type = ColumnType::number;
    table.rows[0].cells[0].format = TableCellFormat::percent(1);
    const QJsonObject written = encoded(table);
    const QJsonObject column = written.value(QStringLiteral("columns"))[0].toObject();
    EXPECT_EQ(column.value(QStringLiteral("type")), QStringLiteral("number"));
    EXPECT_EQ(column.value(QStringLiteral("alignment")), QStringLiteral("justified"));
    EXPECT_EQ(column.value(QStringLiteral("future")), QJsonArray{1});
    // The new format replaces the unknown one completely; nothing of "money" may remain beside it,
    // or the next read would find a mixed object.
    EXPECT_EQ(written.value(
                  QStringLiteral("rows"))[0][QStringLiteral("cells")][0][QStringLiteral("format")],
              jsonValue(R"({"percent": {"places": 1}})"));
}

TEST(FloatingTableTest, OptionalMembersAreLeftOutWhenAbsent)
{
    // Built in code, so no stored JSON stands behind it and the output shows what is written for a
    // table that was never read.
    FloatingTable table;
    table.id = Identifier::make();
    table.columns = FloatingTable::defaultColumns();
    table.rows = FloatingTable::defaultRows(table.columns);
    const QJsonObject written = encoded(table);
    // Absent members get no key at all, not a null, and the key is streamed so that a failure
    // names it.
    for (const char *key : {"title", "caption", "manualHeight", "customColorHex", "footnoteID"})
        EXPECT_FALSE(written.contains(QLatin1StringView(key))) << key;
    const QJsonObject cell =
        written.value(QStringLiteral("rows"))[0][QStringLiteral("cells")][0].toObject();
    // An empty cell still writes its text, but neither a format nor a link key.
    EXPECT_EQ(cell, jsonObject(R"({"rawValue": ""})"));
    EXPECT_EQ(decoded<FloatingTable>(QJsonValue(written)), table);
}

TEST(FloatingTableTest, CellLinksAreCleanedAgainstTheirText)
{
    // The text has eight characters, so a link at 4 with length 4 covers "docs" and ends exactly
    // at the end, which is allowed. The object lacking a length and destination and the bare
    // string are dropped without harming the good link.
    const TableCell kept = cellFrom(R"({"rawValue": "see docs", "hyperlinks": [
        {"location": 4, "length": 4, "destination": "https://docs.example"},
        {"location": 0}, "broken"]})");
    ASSERT_TRUE(kept.hyperlinks);
    EXPECT_EQ(*kept.hyperlinks,
              (QList<TextHyperlink>{{4, 4, QStringLiteral("https://docs.example")}}));

    // This link would end at 1 + 5 = 6 in a text of two characters. It is dropped, not shortened,
    // and with no link left the cell has no list at all instead of an empty one.
    const TableCell past = cellFrom(R"({"rawValue": "ab", "hyperlinks": [
        {"location": 1, "length": 5, "destination": "https://a.example"}]})");
    EXPECT_FALSE(past.hyperlinks);
    EXPECT_FALSE(cellFrom(R"({"rawValue": "ab", "hyperlinks": 3})").hyperlinks);

    // A cell without links writes no key; one with links writes them back.
    FloatingTable table = decoded<FloatingTable>(oneCellTable);
    // Captures the table by reference, so each call encodes its state at that moment, first
    // without links and then with one.
    const auto writtenCell = [&table] {
        return encoded(table)
            .value(QStringLiteral("rows"))[0][QStringLiteral("cells")][0]
            .toObject();
    };
    EXPECT_FALSE(writtenCell().contains(QStringLiteral("hyperlinks")));
    table.rows[0].cells[0].hyperlinks = {{0, 1, QStringLiteral("https://a.example")}};
    EXPECT_EQ(writtenCell().value(QStringLiteral("hyperlinks")),
              jsonValue(R"([{"location": 0, "length": 1, "destination": "https://a.example"}])"));
    EXPECT_EQ(decoded<FloatingTable>(QJsonValue(encoded(table))), table);
}

TEST(FloatingTableTest, EqualityAndHashCoverEveryField)
{
    const FloatingTable base = decoded<FloatingTable>(oneCellTable);
    // Two separate reads must hash alike. This works because oneCellTable carries its own ids;
    // generated ones would differ from read to read.
    EXPECT_EQ(base.hashValue(), decoded<FloatingTable>(oneCellTable).hashValue());

    // One small change per entry, each made to a fresh copy of the base. A field added to the
    // table, a column or a cell needs an entry here, or leaving it out of equality or the hash
    // would go unnoticed. Setting the caption to an empty text counts as a change, because an
    // absent caption is something else. Unknown members kept from the JSON count too.
    const std::function<void(FloatingTable &)> changes[] = {
        [](FloatingTable &t) { t.colorTheme = FloatingObjectColorTheme::teal; },
        [](FloatingTable &t) { t.customColorHex = QStringLiteral("FF0000"); },
        [](FloatingTable &t) { t.title = QStringLiteral("T"); },
        [](FloatingTable &t) { t.columns[0].title = QStringLiteral("B"); },
        [](FloatingTable &t) { t.columns[0].type = ColumnType::date; },
        [](FloatingTable &t) { t.columns[0].widthFraction = 0.5; },
        [](FloatingTable &t) { t.columns[0].alignment = ColumnAlignment::center; },
        [](FloatingTable &t) { t.columns[0].wrap = true; },
        [](FloatingTable &t) { t.rows[0].id = Identifier::make(); },
        [](FloatingTable &t) { t.rows[0].cells[0].rawValue = QStringLiteral("2"); },
        [](FloatingTable &t) { t.rows[0].cells[0].format = TableCellFormat::decimal(2); },
        [](FloatingTable &t) {
            t.rows[0].cells[0].hyperlinks = {{0, 1, QStringLiteral("https://a.example")}};
        },
        [](FloatingTable &t) { t.style.showsTotalRow = true; },
        [](FloatingTable &t) { t.x += 1; },
        [](FloatingTable &t) { t.width = 500; },
        [](FloatingTable &t) { t.manualHeight = 200; },
        [](FloatingTable &t) { t.caption = QString(); },
        [](FloatingTable &t) { t.modifiedAt = t.modifiedAt.addingSeconds(1); },
        [](FloatingTable &t) { t.footnoteID = Identifier::make(); },
        [](FloatingTable &t) { t.retained.unmodelled.insert(QStringLiteral("future"), 1); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        FloatingTable changed = base;
        changes[i](changed);
        EXPECT_NE(changed, base) << i;
        // Unequal values may share a hash in general, but a field left out of hashValue would make
        // this pair equal, which is what the check is there to catch.
        EXPECT_NE(changed.hashValue(), base.hashValue()) << i;
    }

    // Canonically equal texts are equal, and hash alike.
    FloatingTable composed = base;
    FloatingTable decomposed = base;
    // The same word in two spellings: é as one code point, and as a plain e followed by a
    // combining accent. A plain comparison of the code units would call them different.
    composed.rows[0].cells[0].rawValue = QStringLiteral("caf\u00e9");
    decomposed.rows[0].cells[0].rawValue = QStringLiteral("cafe\u0301");
    EXPECT_EQ(composed, decomposed);
    EXPECT_EQ(composed.hashValue(), decomposed.hashValue());
    // Decimal places mean nothing to an integer format.
    EXPECT_EQ((TableCellFormat{TableCellFormat::Kind::integer, 3}), TableCellFormat::integer());
}

TEST(FloatingTableTest, DuplicateHasNewIdentity)
{
    FloatingTable table = decoded<FloatingTable>(oneCellTable);
    table.title = QStringLiteral("Plan");
    table.footnoteID = Identifier::make();
    table.rows[0].cells[0].format = TableCellFormat::currency(2);
    // The arguments are the position of the copy and go through the usual limits: 2,000,000 is cut
    // to 1,000,000, and a y that is not a number becomes 60.
    const FloatingTable copy = table.duplicated(2'000'000, NAN);
    EXPECT_NE(copy.id, table.id);
    // Columns and rows get new ids along with the table, while titles, texts and formats are
    // carried over.
    EXPECT_NE(copy.columns[0].id, table.columns[0].id);
    EXPECT_NE(copy.rows[0].id, table.rows[0].id);
    EXPECT_EQ(copy.rows[0].cells, table.rows[0].cells);
    EXPECT_EQ(copy.columns[0].title, table.columns[0].title);
    EXPECT_EQ(copy.title, table.title);
    // The footnote belongs to the source table alone, so the copy starts without one.
    EXPECT_EQ(copy.footnoteID, std::nullopt);
    EXPECT_EQ(copy.x, 1'000'000);
    EXPECT_EQ(copy.y, 60);
    // The copy gets its own creation time, which is later than the fixed date in oneCellTable.
    EXPECT_GT(copy.createdAt, table.createdAt);
}

TEST(FloatingTableTest, SearchableText)
{
    // Column titles and the cells of a row are joined by spaces, and the caption, titles and rows
    // by line breaks. Empty parts are skipped before joining: the empty title, the blank middle
    // column and the row without text leave no stray space or line. A formula is given as typed,
    // not as its result.
    const FloatingTable table = decoded<FloatingTable>(
        R"({"title": "", "caption": "Q3",
            "columns": [{"title": "Item"}, {"title": ""}, {"title": "Cost"}],
            "rows": [{"cells": [{"rawValue": "Pens"}, {"rawValue": ""}, {"rawValue": "=B2*2"}]},
                     {"cells": []}]})");
    EXPECT_EQ(table.searchableText(), QStringLiteral("Q3\nItem Cost\nPens =B2*2"));
}
