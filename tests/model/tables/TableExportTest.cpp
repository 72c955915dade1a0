/*
 * Checks how a table is written as tab-separated text, CSV and Markdown, how a default CSV file
 * name is chosen, and how the finished text reaches disk. The text forms start from the displayed
 * values and differ in how they keep special characters from breaking the cell layout. Naming
 * falls back from the table's title to its note and then to a fixed name. The writing cases look
 * at the folder afterwards as well as at the returned result.
 */
#include "model/note/record/NoteRecord.h"
#include "model/tables/TableCellBounds.h"
#include "model/tables/TableExport.h"
#include "model/tables/TableExportFile.h"
#include "tables/TableFormulaFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Qt::StringLiterals;
using TableExport::MarkdownEscaping;

namespace {

class TableExportForms : public ::testing::Test
{
protected:
    PinnedTableEnvironment environment{"en_US"};
};

TEST_F(TableExportForms, WriteWhatTheTableShowsWithTitlesFirst)
{
    FloatingTable table = tableOf({"Item", "Qty"}, {{"Pens", "=1+2"}, {"Ink", "4"}});
    table.columns[1].type = ColumnType::number;
    // Hiding the header affects only the view: the titles are still expected in each export.
    table.style.showsHeader = false;
    EXPECT_EQ(TableExport::tabSeparatedText(table), u"Item\tQty\nPens\t3\nInk\t4");
    EXPECT_EQ(TableExport::csvText(table), u"Item,Qty\nPens,3\nInk,4");
    EXPECT_EQ(TableExport::markdownText(table, MarkdownEscaping::on),
              u"| Item | Qty |\n| :--- | :--- |\n| Pens | 3 |\n| Ink | 4 |");

    // The total row follows the body in all three forms, here 3 + 4 = 7.
    table.style.showsTotalRow = true;
    EXPECT_EQ(TableExport::tabSeparatedText(table), u"Item\tQty\nPens\t3\nInk\t4\nTotal\t7");
    EXPECT_TRUE(TableExport::csvText(table).endsWith(u"\nTotal,7"));
    EXPECT_TRUE(TableExport::markdownText(table, MarkdownEscaping::off).endsWith(u"\n| Total | 7 |"));
}

TEST_F(TableExportForms, KeepEachCellInItsPlace)
{
    const FloatingTable table =
        tableOf({"a,b", "say \"hi\""}, {{"a\r\nb", "x\ty\u2028z"}, {"-5", "plain"}, {"short"}});
    // Tabs and line breaks inside a cell become one space, with \r\n counting as a single break,
    // since they would otherwise start a new cell or row. The short row still gets its separator.
    EXPECT_EQ(TableExport::tabSeparatedText(table),
              u"a,b\tsay \"hi\"\na b\tx y z\n-5\tplain\nshort\t");
    // CSV keeps breaks and tabs by quoting the cell and doubles any quotes inside it. The plain -5
    // stays unquoted.
    EXPECT_EQ(TableExport::csvText(table),
              u"\"a,b\",\"say \"\"hi\"\"\"\n\"a\r\nb\",\"x\ty\u2028z\"\n-5,plain\nshort,");
    EXPECT_EQ(TableExport::csvText(tableOf({"x,\"y\""}, {})), u"\"x,\"\"y\"\"\"");
}

TEST_F(TableExportForms, TabSeparateARangeOfBodyCells)
{
    const FloatingTable table = tableOf({"A", "B", "C"}, {{"1", "2", "3"}, {"4", "=2*3", "6"}});
    // The bounds read first row, last row, first column, last column: rows 0 to 1 and columns 1 to
    // 2. A range is written without titles.
    EXPECT_EQ(TableExport::tabSeparatedText(table, {0, 1, 1, 2}), u"2\t3\n6\t6");
    // Rows without cells still produce two tabs each, so the pasted shape stays two by three.
    EXPECT_EQ(TableExport::tabSeparatedText(tableOf({"A", "B", "C"}, {{}, {}}), {0, 1, 0, 2}),
              u"\t\t\n\t\t");
}

TEST_F(TableExportForms, MarkdownEscapesBarsBreaksAndOnRequestInlineSyntax)
{
    FloatingTable table = tableOf({"A|B", "", "Price"}, {{"*new*", "two\nlines", "`$5`"}});
    table.columns[1].alignment = ColumnAlignment::center;
    table.columns[2].alignment = ColumnAlignment::trailing;
    // The separator row carries each column's alignment. A bar would end the cell, so it is
    // escaped, and a line break becomes a br element to keep the row on one line.
    EXPECT_EQ(TableExport::markdownText(table, MarkdownEscaping::on),
              u"| A\\|B |   | Price |\n"
              u"| :--- | :---: | ---: |\n"
              u"| \\*new\\* | two<br>lines | \\`$5\\` |");
    // Skips the title and separator lines. With escaping off the inline marks stay, yet the line
    // break is still replaced.
    EXPECT_EQ(TableExport::markdownText(table, MarkdownEscaping::off).section(u'\n', 2),
              u"| *new* | two<br>lines | `$5` |");
}

FloatingTable tableTitled(const char *title)
{
    FloatingTable table = tableOf({"A"}, {{"1"}});
    // A null pointer leaves the title unset, which differs from a title of blanks; both cases must
    // fall back to the note.
    if (title)
        table.title = QString::fromUtf8(title);
    return table;
}

NoteRecord noteTitled(const QString &title, const QString &text = {})
{
    NoteRecord note;
    note.id = QUuid::createUuid();
    note.title = title;
    note.text = text;
    return note;
}

TEST(TableExportFileName, ComesFromTheTableTheNoteOrUntitled)
{
    const NoteRecord budget = noteTitled(u"  Budget \n"_s);
    const NoteRecord blank = noteTitled({});
    const NoteRecord otherBlank = noteTitled({});
    const QList<NoteRecord> notes{otherBlank, budget, blank};

    EXPECT_EQ(defaultCsvFileName(tableTitled(" Q3 costs "), &budget, notes), u"Q3 costs.csv");
    EXPECT_EQ(defaultCsvFileName(tableTitled(nullptr), &budget, notes), u"Budget.csv");
    EXPECT_EQ(defaultCsvFileName(tableTitled("   "), &budget, notes), u"Budget.csv");
    // A note without a title lends its numbered display title, which depends on the other notes in
    // the list; the two blank notes must get different ones.
    EXPECT_EQ(defaultCsvFileName(tableTitled(nullptr), &blank, notes),
              blank.numberedDisplayTitle(notes) + u".csv");
    EXPECT_NE(blank.numberedDisplayTitle(notes), otherBlank.numberedDisplayTitle(notes));
    EXPECT_EQ(defaultCsvFileName(tableTitled(nullptr), nullptr, notes), u"Untitled.csv");
    // A title can never reach another folder.
    EXPECT_EQ(defaultCsvFileName(tableTitled("../x"), nullptr, {}), u"x.csv");
    EXPECT_EQ(defaultCsvFileName(tableTitled("a/b:c\\d"), nullptr, {}), u"abcd.csv");
}

TEST(TableExportFileWriting, WritesUtf8WithoutAByteOrderMarkOverTheOldFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(u"f.csv"_s);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Longer than the new content, so any bytes left over from the old file would show up in the
    // comparison.
    old.write("an older and much longer export");
    old.close();

    ASSERT_TRUE(writeTableExportFile(path, u"é,€\n1,2"_s).has_value());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The first bytes are those of é itself, C3 A9, so nothing precedes the text.
    EXPECT_EQ(written.readAll(), QByteArray("\xC3\xA9,\xE2\x82\xAC\n1,2"));
    // Hidden files are listed too, so a leftover temporary file would be noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"f.csv"_s});
}

TEST(TableExportFileWriting, AFailedWriteNamesTheFileAndLeavesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The subfolder is never created, which makes the write fail.
    const QString path = folder.filePath(u"missing/f.csv"_s);
    const auto written = writeTableExportFile(path, u"a,b"_s);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().fileName, u"f.csv");
    EXPECT_EQ(written.error().title(), u"Export Failed");
    EXPECT_EQ(written.error().informativeText(), u"Couldn't save “f.csv”");
    // Only its presence is checked, so the wording of the reason may vary.
    EXPECT_FALSE(written.error().reason.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
