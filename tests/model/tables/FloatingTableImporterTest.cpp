/*
 * Checks the import of delimited text files into floating tables, from raw bytes to titled columns
 * and rows. Most tests write bytes to a temporary folder and run loadTable on the path, since the
 * file name takes part in the result: its extension steers delimiter, header and rejection, and
 * its stem becomes the title. The last tests call the decoding, delimiter and parsing steps
 * directly. Number reading follows a pinned locale environment, which decides whether a first row
 * is a header or data.
 */
#include "model/tables/FloatingTableImporter.h"
#include "tables/TableFormulaFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using namespace FloatingTableImporter;
using namespace Qt::StringLiterals;

namespace {

class FloatingTableImporterTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test writes into a folder that
    // was not created.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(m_folder.path()).filePath(name);
        QFile out(path);
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot stand
        // in a function that returns one.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        // The local QFile closes as the function returns, which flushes the bytes before the
        // importer opens the path.
        return path;
    }

    LoadedTable loaded(const QString &name, const QByteArray &bytes)
    {
        auto result = loadTable(file(name, bytes));
        if (!result) {
            ADD_FAILURE() << "import failed: " << result.error().message().toStdString();
            return {};
        }
        return *result;
    }

    // Gives an empty string when the import succeeds, so an unexpected success fails the
    // comparison with a message.
    QString failureText(const QString &name, const QByteArray &bytes)
    {
        auto result = loadTable(file(name, bytes));
        return result ? QString() : result.error().message();
    }

    QTemporaryDir m_folder;
    // Held in an optional so a test can switch locales: emplace destroys the current environment
    // before it builds the next.
    std::optional<PinnedTableEnvironment> m_environment{std::in_place, "en_US"};
};

QStringList titles(const FloatingTable &table)
{
    QStringList list;
    for (const TableColumn &column : table.columns)
        list.append(column.title);
    return list;
}

// Reduces the table to raw cell text, leaving out ids and types, so expected rows can be written
// as plain lists.
QList<QStringList> cells(const FloatingTable &table)
{
    QList<QStringList> rows;
    for (const TableRow &row : table.rows) {
        QStringList values;
        for (const TableCell &cell : row.cells)
            values.append(cell.rawValue);
        rows.append(values);
    }
    return rows;
}

// Numbers the rows from 1, so the first cell tells which line a row came from. An empty header
// leaves data lines alone.
QByteArray lines(int count, const QByteArray &header = "h1,h2\n")
{
    QByteArray text = header;
    for (int i = 1; i <= count; ++i)
        text += QByteArray::number(i) + ",x\n";
    return text;
}

} // namespace

TEST_F(FloatingTableImporterTest, DelimiterAndHeaderChoice)
{
    const struct
    {
        const char *name;
        // b.csv has two commas and one semicolon in its first line, yet splits at the semicolon
        // because the commas are decimal. c.csv is a tie, which the semicolon wins. In the .txt
        // cases one tab loses to two commas, but two tabs against two commas win.
        const char *text;
        // A number in the first row makes it data and the columns get numbered titles; nan and
        // Infinity count as numbers, while 1e999, too large for a double, does not. Text without a
        // delimiter has a header in a .csv but not in a .txt.
        QStringList titles;
        // A file with a header alone still gets one empty row, and short rows are filled up. The
        // .csv case keeps its two blank lines as empty rows, while the .tsv case drops its own.
        // Quotes inside an unquoted field stay as they are; text after a closing quote joins the
        // field.
        QList<QStringList> rows;
    } cases[] = {
        {"a.csv", "a;b\n1,5;2,5", {"a", "b"}, {{"1,5", "2,5"}}},
        {"b.csv", "1,5;2,5\n3;4", {"Column 1", "Column 2"}, {{"1,5", "2,5"}, {"3", "4"}}},
        {"c.csv", "x;y,z\n", {"x", "y,z"}, {{"", ""}}},
        {"d.csv", "plain\nline", {"plain"}, {{"line"}}},
        {"e.txt", "a\tb,c,d\n", {"a\tb", "c", "d"}, {{"", "", ""}}},
        {"f.txt", "a\tb\tc,d,e\n", {"a", "b", "c,d,e"}, {{"", "", ""}}},
        {"g.txt", "one\ntwo", {"Column 1"}, {{"one"}, {"two"}}},
        {"h.tsv", "Name\t12\nAda\t3", {"Column 1", "Column 2"}, {{"Name", "12"}, {"Ada", "3"}}},
        {"i.csv", "nan,b\n1,2", {"Column 1", "Column 2"}, {{"nan", "b"}, {"1", "2"}}},
        {"j.csv", "Infinity,b\n", {"Column 1", "Column 2"}, {{"Infinity", "b"}}},
        {"k.csv", "1e999,b\n1,2", {"1e999", "b"}, {{"1", "2"}}},
        {"l.csv",
         "\"a,\"\"q\"\"\",\"multi\nline\",\"\"\nab\"cd\",\"x\"yz,\n",
         {"a,\"q\"", "multi\nline", ""},
         {{"ab\"cd\"", "xyz", ""}}},
        {"m.csv", "a,b\r\n1,2\r\n\r\n\r\n", {"a", "b"}, {{"1", "2"}, {"", ""}, {"", ""}}},
        {"n.tsv", "a\tb\r1\t2\n\n\t\n", {"a", "b"}, {{"1", "2"}}},
        {"o.csv", "a,b\n1", {"a", "b"}, {{"1", ""}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedTable table = loaded(QString::fromLatin1(c.name), QByteArray(c.text));
        EXPECT_EQ(titles(table.table), c.titles);
        EXPECT_EQ(cells(table.table), c.rows);
        EXPECT_FALSE(table.limited);
    }
}

TEST_F(FloatingTableImporterTest, ReadsTheFirstRowAsTheTableReadsNumbers)
{
    // A German file whose first row holds a grouped figure: the table reads 1.234.567 as a
    // number, so the row is data, whatever Qt's own locale says.
    const QLocale previous;
    // Qt's default is set against the pinned environment on purpose: if the importer asked
    // QLocale(), the first row would become a header.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    m_environment.emplace("de_DE");
    const LoadedTable german = loaded(u"werte.csv"_s, "1.234.567;x\n2,5;y\n");
    // The default locale is shared by the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(previous);
    EXPECT_EQ(titles(german.table), QStringList({u"Column 1"_s, u"Column 2"_s}));
    EXPECT_EQ(cells(german.table),
              QList<QStringList>({{u"1.234.567"_s, u"x"_s}, {u"2,5"_s, u"y"_s}}));

    // The same bytes under en_US: 1.234.567 is no number there, so the row turns into titles.
    m_environment.emplace("en_US");
    EXPECT_EQ(titles(loaded(u"values.csv"_s, "1.234.567;x\n2,5;y\n").table),
              QStringList({u"1.234.567"_s, u"x"_s}));
}

TEST_F(FloatingTableImporterTest, TableFieldsFromTheFile)
{
    const FloatingTable table = loaded(QStringLiteral("Q3 plan.v2.csv"), "a,b\n1,2\n").table;
    // Just the last suffix is dropped; the earlier dot belongs to the title.
    EXPECT_EQ(table.title, QStringLiteral("Q3 plan.v2"));
    EXPECT_EQ(table.width, 320);
    EXPECT_EQ(table.x, 40);
    EXPECT_EQ(table.style, TableStyle());
    EXPECT_EQ(table.columns[0].type, ColumnType::text);
    EXPECT_NE(table.columns[0].id, table.columns[1].id);

    // Placed once in the header and once in a cell, since both are cut to 1000 characters.
    const QByteArray longField(1500, 'w');
    const FloatingTable cut =
        loaded(QStringLiteral("long.csv"), longField + ",b\nx," + longField).table;
    EXPECT_EQ(cut.columns[0].title.size(), 1000);
    EXPECT_EQ(cut.rows[0].cells[1].rawValue.size(), 1000);
}

TEST_F(FloatingTableImporterTest, LimitsOfRowsAndColumns)
{
    const QString limitsText = QStringLiteral(
        "The file is bigger than a Mirvo table holds, so the first 200 rows and 12 columns were "
        "imported.");
    EXPECT_EQ(limitsMessage(), limitsText);

    // The limit counts data rows: a header plus 200 lines fits, while 201 lines without a header
    // is one too many. A table of exactly 200 rows is not reported as limited.
    const struct
    {
        const char *name;
        QByteArray text;
        qsizetype rows;
        bool limited;
    } cases[] = {
        {"201 with header", lines(200), 200, false},
        {"202 with header", lines(201), 200, true},
        {"200 without header", lines(200, ""), 200, false},
        {"201 without header", lines(201, ""), 200, true},
        {"header only", "h1,h2\n", 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedTable table = loaded(QStringLiteral("rows.csv"), c.text);
        EXPECT_EQ(table.table.rows.size(), c.rows);
        EXPECT_EQ(table.limited, c.limited);
    }

    // One wide row far down makes the table 12 columns wide and cut.
    QByteArray wide = lines(300);
    // Nineteen fields with a comma and a last one without make 20. The row lies beyond the 200
    // that are kept, yet it still sets the width.
    wide += QByteArray("w,").repeated(19) + "w\n";
    const LoadedTable cut = loaded(QStringLiteral("wide.csv"), wide);
    EXPECT_EQ(cut.table.columns.size(), 12);
    EXPECT_TRUE(cut.limited);
    // The first data line has two fields and is filled up to the full width.
    EXPECT_EQ(cut.table.rows[0].cells.size(), 12);
    EXPECT_EQ(cut.table.rows[0].cells[0].rawValue, QStringLiteral("1"));
}

TEST_F(FloatingTableImporterTest, Failures)
{
    const QString binary = QStringLiteral(
        "Mirvo can't open Excel (.xlsx) files yet. Open it in the source app, choose File → "
        "Export → CSV, then import the CSV here.");
    const QString empty = QStringLiteral("The file looks empty: no rows or columns to import.");
    const QString tooLarge =
        QStringLiteral("That file is too large to import. Export fewer rows and try again.");
    const QString unreadable =
        QStringLiteral("Couldn't read the file. Save it as UTF-8 CSV or TSV and try again.");

    // Binary formats fail by name alone: nothing is opened, so even a missing file says so.
    EXPECT_EQ(
        loadTable(QDir(m_folder.path()).filePath(QStringLiteral("Budget.XLSX"))).error().message(),
        binary);
    EXPECT_TRUE(failureText(QStringLiteral("a.numbers"), "x").contains("Numbers (.numbers)"));
    EXPECT_TRUE(failureText(QStringLiteral("a.pages"), "x").contains("Pages (.pages)"));
    EXPECT_TRUE(failureText(QStringLiteral("a.xls"), "x").contains("Excel (.xls)"));

    // Tabs and line feeds hold no content, so this counts as empty just like a file of zero bytes.
    EXPECT_EQ(failureText(QStringLiteral("blank.tsv"), "\n\n\t\n"), empty);
    EXPECT_EQ(failureText(QStringLiteral("zero.csv"), ""), empty);
    EXPECT_EQ(failureText(QStringLiteral("zero"), ""), empty);
    EXPECT_EQ(loadTable(m_folder.path()).error().message(), unreadable) << "a folder";
    EXPECT_EQ(
        loadTable(QDir(m_folder.path()).filePath(QStringLiteral("gone.csv"))).error().message(),
        unreadable);

    // A header of one character, then one long field, at exactly the permitted size. The limit is
    // inclusive: this imports, and one more byte fails.
    QByteArray exact(maximumFileSize, 'a');
    exact[0] = 'h';
    exact[1] = '\n';
    EXPECT_TRUE(loadTable(file(QStringLiteral("exact.csv"), exact)).has_value());
    exact.append('a');
    EXPECT_EQ(failureText(QStringLiteral("over.csv"), exact), tooLarge);
}

TEST_F(FloatingTableImporterTest, Decoding)
{
    // The three bytes of the UTF-8 byte order mark must go, or the first title would begin with an
    // invisible character.
    EXPECT_EQ(titles(loaded(QStringLiteral("bom.csv"), "\xEF\xBB\xBFName,b\n").table).front(),
              QStringLiteral("Name"));
    // The length is given because the text holds zero bytes, at which a plain C string would end.
    // The byte order mark chooses little endian here and big endian in the next check.
    EXPECT_EQ(decodeText(QByteArray("\xFF\xFEh\0i\0", 6)), QStringLiteral("hi"));
    EXPECT_EQ(decodeText(QByteArray("\xFE\xFF\0h\0i", 6)), QStringLiteral("hi"));
    // 0xE9 followed by a space is not valid UTF-8, so the whole text is read as code page 1252,
    // where 0x80 is the euro sign.
    EXPECT_EQ(decodeText("caf\xE9 \x80"), QStringLiteral("caf\u00E9 \u20AC")) << "code page 1252";
    EXPECT_EQ(decodeText("caf\xC3\xA9"), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(decodeText("abc\xC3"), QStringLiteral("abc\u00C3")) << "cut UTF-8 is no UTF-8";
}

TEST_F(FloatingTableImporterTest, FirstLineMeasures)
{
    // Blank lines at the start are passed over and the comma between quotes is not counted, which
    // leaves two; the line after is not looked at.
    EXPECT_EQ(countDelimiter(u"\t\n\n a,b,\"c,d\"\ne,f", u','), 2);
    EXPECT_EQ(countDelimiter(u"\t\n\na\tb", u'\t'), 2) << "a tab on a blank line counts";
    EXPECT_EQ(countDelimiter(u"\"a\nb\",c", u','), 1) << "a quoted line feed is no line end";
    EXPECT_EQ(countDelimiter(u",\u0301,", u','), 1) << "a comma with a mark is another character";
    // Every field of the first line must be a number with a decimal comma; x,y on the second line
    // has no say.
    EXPECT_TRUE(usesDecimalCommas(u"1,5;2,5\nx,y"));
    EXPECT_FALSE(usesDecimalCommas(u"1,5;a,5"));
    EXPECT_FALSE(usesDecimalCommas(u"1;2"));
    // A decimal comma needs a digit before it.
    EXPECT_FALSE(usesDecimalCommas(u",5"));
    EXPECT_EQ(detectDelimiter(u"a;b,c", {u';', u','}), QChar(u';')) << "a tie goes to ';'";
    EXPECT_EQ(detectDelimiter(u"abc", {u';', u','}), std::nullopt);

    // The paste of cells reads tab-separated text the same way.
    const ParsedRows pasted = parseDelimited(u"a\tb\n\"c\td\"\t", u'\t');
    // The quoted tab stays inside its field, and the tab that ends the text opens one more, empty
    // field.
    EXPECT_EQ(pasted.rows, (QList<QStringList>{{"a", "b"}, {"c\td", ""}}));
    EXPECT_EQ(parseDelimited(u"", u',').rowCount, 0);
    // A quote that is never closed runs to the end of the text and keeps what it holds.
    EXPECT_EQ(parseDelimited(u"\"open", u',').rows, (QList<QStringList>{{"open"}}));
}
