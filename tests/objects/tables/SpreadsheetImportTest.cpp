/*
 * Runs the spreadsheet import from a chosen path to an inserted table or an alert. Three hooks on
 * the import stand in for the file panel, the alerts and the note, while the files are real ones
 * in a temporary folder. run() asks for a path and stops if there is none; otherwise it offers the
 * table it read to the note and reports a failure or a cut through an alert. The open panel is
 * checked apart from this flow, as a widget that is shown but not run.
 */
#include "model/tables/FloatingTable.h"
#include "objects/tables/SpreadsheetImport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// One recorded call of showAlert, without the window it was meant for.
struct Alert
{
    QString message;
    QString informative;
    SpreadsheetImport::AlertStyle style;
};

// The flow with the desktop's panel and alerts replaced: the panel answers with a path, the
// alerts are recorded, and the note takes the table or refuses it.
class SpreadsheetImportTest : public ::testing::Test
{
protected:
    // The hooks capture the fixture and read chosen and noteTakesTables only when they are called,
    // so a test can change either between two runs.
    SpreadsheetImportTest()
    {
        import.chooseFile = [this](QWidget *) { return chosen;
    };
    import.showAlert = [this](QWidget *, const QString &message, const QString &informative,
                              SpreadsheetImport::AlertStyle style) {
        alerts.append({message, informative, style});
};
import.insertTable = [this](const FloatingTable &table) { if (!noteTakesTables) return false;
// Reached only when the note accepts, so a refused table does not show up in inserted.
inserted.append(table);
return true;
}; // namespace
}

// The name matters as much as the bytes, since the table's title is taken from it. The file is
// closed as out goes out of scope, so its content is on disk before the import reads it.
QString file(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(folder.path()).filePath(name);
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return path;
}

QTemporaryDir folder;
QWidget window;
SpreadsheetImport import;
// Empty at first, which is the answer of a cancelled panel.
std::optional<QString> chosen;
bool noteTakesTables = true;
QList<FloatingTable> inserted;
QList<Alert> alerts;
}
;

} // namespace

TEST_F(SpreadsheetImportTest, CancelledPanelDoesNothing)
{
    import.run(&window);
    EXPECT_TRUE(inserted.isEmpty());
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(SpreadsheetImportTest, TableIsInsertedThenTheLimitsAlertFollows)
{
    chosen = file(QStringLiteral("Small.csv"), "a,b\n1,2\n");
    import.run(&window);
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0].title, QStringLiteral("Small"));
    EXPECT_TRUE(alerts.isEmpty());

    QByteArray big = "h1,h2\n";
    // One row more than the 200 a table holds; the header line is not counted among them.
    for (int i = 0; i < 201; ++i)
        big += "x,y\n";
    chosen = file(QStringLiteral("Big.csv"), big);
    import.run(&window);
    ASSERT_EQ(inserted.size(), 2);
    EXPECT_EQ(inserted[1].rows.size(), 200);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].message, QStringLiteral("Imported with limits"));
    // The text names both limits, although only the rows went over: the file has two columns.
    EXPECT_EQ(alerts[0].informative,
              QStringLiteral("The file is bigger than a Mirvo table holds, so the first 200 rows "
                             "and 12 columns were imported."));
    EXPECT_EQ(alerts[0].style, SpreadsheetImport::AlertStyle::informational);
}

TEST_F(SpreadsheetImportTest, FailuresAreWarningsAndLeaveTheNoteAlone)
{
    // Two bytes will do, as the file is turned down without being read as a table.
    chosen = file(QStringLiteral("Budget.xlsx"), "PK");
    import.run(&window);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].message, QStringLiteral("Couldn't import"));
    EXPECT_TRUE(alerts[0].informative.contains(QStringLiteral("Excel (.xlsx)")));
    EXPECT_EQ(alerts[0].style, SpreadsheetImport::AlertStyle::warning);

    // A note that can no longer take the table says so, and says nothing of limits.
    noteTakesTables = false;
    // Oversized again, so the limits alert would be due if the note had taken the table.
    QByteArray big = "h1,h2\n";
    for (int i = 0; i < 201; ++i)
        big += "x,y\n";
    chosen = file(QStringLiteral("Big.csv"), big);
    import.run(&window);
    EXPECT_TRUE(inserted.isEmpty());
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[1].message, QStringLiteral("Couldn't import"));
}

TEST(SpreadsheetImportPanel, ThePanelShowsWhichFilesItTakes)
{
    const std::unique_ptr<QFileDialog> panel = SpreadsheetImport::makeOpenPanel(nullptr);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Import Spreadsheet"));
    EXPECT_EQ(panel->fileMode(), QFileDialog::ExistingFile);
    // The geometry and visibility checked below are settled only once the panel is shown.
    panel->show();
    const QLabel *message = panel->findChild<QLabel *>(QStringLiteral("importMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(),
              QStringLiteral("Choose a CSV or TSV file. To import an Excel (.xlsx) or Pages / "
                             "Numbers file, export it to CSV first."));
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(panel->rect().contains(message->geometry())) << "inside the panel";
    // A row of the panel's own, clear of its other parts.
    const QLayout *layout = panel->layout();
    ASSERT_NE(layout, nullptr);
    for (int i = 0; i < layout->count(); ++i) {
        // The widget is null for a spacer or a nested layout, and such items are skipped.
        const QWidget *other = layout->itemAt(i)->widget();
        if (other && other != message && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(message->geometry()))
                << other->metaObject()->className();
        }
    }
    panel->hide();
}
