/*
 * Operates the Advanced page through its controls and checks that preferences, labels and files on
 * disk follow. Tests that need notes or files put them in place before opening the page. The
 * archives card reports from a worker, so its tests wait for statsChanged(), while the attachment
 * card's figures can be read as soon as a call returns. Messages expire on the fixture's manual
 * clock, which the tests advance by hand.
 */
#include "PrefsFixture.h"
#include "model/values/Date.h"
#include "model/values/Identifier.h"
#include "settings/cards/ArchivesCard.h"
#include "settings/cards/AttachmentStorageCard.h"
#include "settings/controls/PrefsDropdown.h"
#include "settings/controls/PrefsSwitch.h"
#include "settings/tabs/AdvancedTab.h"
#include "store/files/StorePaths.h"
#include "windows/archive/NoteArchiver.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

class AdvancedTabTest : public PrefsFixture
{
protected:
    // Goes through openWindow() on every call, so a test seeds its data first, calls this once and
    // keeps the reference.
    AdvancedTab &advanced()
    {
        openWindow(PrefsTab::Advanced);
        return *tab<AdvancedTab>();
    }

    // Waits, with a deadline, for the card's worker to report.
    static bool waitForSignal(QObject *sender, const char *signal)
    {
        // The spy sees only signals emitted after this line. A caller must therefore check for a
        // result that has already arrived, or the wait runs its full ten seconds and returns
        // false.
        QSignalSpy spy(sender, signal);
        return spy.wait(10'000);
    }

    static void writeArchive(const QString &path, const QByteArray &text)
    {
        QFile file(path);
        // A fatal assertion leaves only this helper, not the calling test, and needs the void
        // return type.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

TEST_F(AdvancedTabTest, DesignControlsWriteTheirOwnFieldsAndImageActionsSayPreview)
{
    AdvancedTab &page = advanced();
    struct Case
    {
        const char *title;
        // A pointer to member lets one loop pair each switch with the preference it must write.
        bool AppPreferences::*field;
    };
    for (const Case &c :
         {Case{"Include themed notes in random note color picker", &AppPreferences::randomIncludesThemes},
          Case{"Tint scroll bar to note color", &AppPreferences::coloredScrollersEnabled},
          Case{"Add Captions to Media", &AppPreferences::addCaptionOnDrop}}) {
        PrefsSwitch *control = page.switchTitled(QString::fromUtf8(c.title));
        ASSERT_TRUE(control) << c.title;
        // All three start on, so one click has to leave both the stored field and the control off.
        EXPECT_TRUE(control->isOn()) << c.title;
        click(*control);
        EXPECT_FALSE(preferences().*c.field) << c.title;
        EXPECT_FALSE(control->isOn()) << c.title;
    }
    PrefsDropdown &images = page.imageActionDropdown();
    EXPECT_EQ(images.faceLabel(), QStringLiteral("Preview"));
    // Picks the first entry by calling chosen() directly, with no menu opened.
    images.chosen(0);
    EXPECT_EQ(preferences().imageDoubleClickAction, ImageDoubleClickAction::Crop);
    EXPECT_EQ(images.faceLabel(), QStringLiteral("Crop"));
}

TEST_F(AdvancedTabTest, TheBlankNoteCountFollowsNoteEdits)
{
    NoteRecord written = note(QStringLiteral("Words"), Rect(100, 100, 300, 300), false);
    seedNotes({written});
    AdvancedTab &page = advanced();
    EXPECT_EQ(page.blankCountLabel().text(), QStringLiteral("0"));
    EXPECT_FALSE(page.deleteBlankButton().isEnabled());
    // Emptying the text is what makes the note blank; the page is already open, so the count has
    // to follow a live edit.
    store->updateNote(written.id, [](NoteRecord &record) { record.text.clear(); });
    // Gives posted events a turn before the label and button are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(page.blankCountLabel().text(), QStringLiteral("1"));
    EXPECT_TRUE(page.deleteBlankButton().isEnabled());
}

TEST_F(AdvancedTabTest, ArchivesAreCountedAndOnlyOldOnesCleared)
{
    startIfNeeded();
    const QString folder = desktop->room<NoteArchiver>().archivesFolder();
    // The folder named after the archive with "_files" added holds its attachments: it counts
    // towards the size and is removed along with the archive, but is no archive of its own.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Archive old_files")));
    const QByteArray header("Mirvo Archive v1\nBody");
    writeArchive(folder + QStringLiteral("/Archive old.txt"), header);
    writeArchive(folder + QStringLiteral("/Archive old_files/a.png"), "12345");
    // The upper-case suffix must still be recognised. Of the two files after it, one lacks the
    // header and the other is hidden, so neither counts.
    writeArchive(folder + QStringLiteral("/Archive recent.TXT"), header);
    writeArchive(folder + QStringLiteral("/notes.txt"), "Shopping\n");
    writeArchive(folder + QStringLiteral("/.hidden.txt"), header);
    // Creation times cannot be set back, so the card's clock moves on instead: the first
    // archive is 31 days old by its later date, the second 10.
    const QDateTime now = QDateTime::currentDateTime().addDays(31);
    scheduler.manualClock().setWallTime(Date::fromQDateTime(now));
    QFile recent(folder + QStringLiteral("/Archive recent.TXT"));
    // setFileTime() works only on an open file.
    ASSERT_TRUE(recent.open(QIODevice::ReadWrite));
    ASSERT_TRUE(recent.setFileTime(now.addDays(-10), QFileDevice::FileModificationTime));
    recent.close();

    AdvancedTab &page = advanced();
    ArchivesCard &card = page.archives();
    // stats() is empty until the worker's first report. If that has already come in, waiting for
    // another would time out.
    if (!card.stats()) {
        ASSERT_TRUE(waitForSignal(&card, SIGNAL(statsChanged())));
    }
    ASSERT_TRUE(card.stats());
    EXPECT_EQ(card.stats()->count, 2);
    // Two headers of 21 bytes and the 5-byte attachment make 47; the file without a header and the
    // hidden one add nothing.
    EXPECT_EQ(card.stats()->bytes, 2 * header.size() + 5);
    EXPECT_TRUE(card.statusText().startsWith(u"2 Archives · "));
    EXPECT_TRUE(card.clearButton().isVisibleTo(&card));

    card.clearOldArchives();
    // Read before waiting, while the worker's result is still outstanding.
    EXPECT_EQ(card.clearButton().text(), QStringLiteral("Pruning…"));
    EXPECT_FALSE(card.clearButton().isEnabled());
    ASSERT_TRUE(waitForSignal(&card, SIGNAL(statsChanged())));
    EXPECT_EQ(card.message(), QStringLiteral("Removed 1 archives."));
    EXPECT_EQ(card.stats()->count, 1);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Archive old.txt")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Archive old_files")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Archive recent.TXT")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/notes.txt")));
    // Moves the manual clock past the message's lifetime, so no real time is spent.
    scheduler.advanceSeconds(ArchivesCard::messageSeconds);
    EXPECT_TRUE(card.message().isEmpty());

    // Nothing old enough left.
    card.clearOldArchives();
    // The signal has to come even when nothing was removed; otherwise this wait would fail.
    ASSERT_TRUE(waitForSignal(&card, SIGNAL(statsChanged())));
    EXPECT_EQ(card.message(), QStringLiteral("No archives older than 30 days."));
}

TEST_F(AdvancedTabTest, WithoutAnArchivesFolderThereIsNothingToClear)
{
    AdvancedTab &page = advanced();
    ArchivesCard &card = page.archives();
    if (!card.stats()) {
        // A missing folder still yields a report, with nothing in it, instead of leaving stats()
        // empty.
        ASSERT_TRUE(waitForSignal(&card, SIGNAL(statsChanged())));
    }
    EXPECT_EQ(card.statusText(), QStringLiteral("No archived notes yet"));
    EXPECT_FALSE(card.clearButton().isVisibleTo(&card));
    PrefsSwitch *archiving = card.findChild<PrefsSwitch *>();
    ASSERT_TRUE(archiving);
    click(*archiving);
    EXPECT_FALSE(preferences().autoArchiveOnDelete);
}

TEST_F(AdvancedTabTest, OnlyFilesTheSweepWouldMoveCountAsUnused)
{
    // A store that has saved before knows its files.
    seedNotes({note(QStringLiteral("Words"), Rect(100, 100, 300, 300), false)});
    startIfNeeded();
    const QString folder = store->paths().attachments;
    ASSERT_TRUE(QDir().mkpath(folder));
    // A freshly made identifier that no note refers to, which makes the file an orphan.
    const QString orphan = Identifier::text(Identifier::make()) + QStringLiteral(".png");
    writeArchive(folder + u'/' + orphan, QByteArray(1000, 'x'));
    // A dot file counts towards the total but never as unused.
    writeArchive(folder + QStringLiteral("/.directory"), QByteArray(500, 'y'));
    // A folder in it is no unused file: the sweep never moves it.
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("thumbnails")));

    AdvancedTab &page = advanced();
    AttachmentStorageCard &card = page.attachments();
    card.refreshFigures();
    ASSERT_TRUE(card.figures());
    EXPECT_EQ(card.figures()->unusedCount, 1);
    EXPECT_EQ(card.figures()->unusedBytes, 1000);
    // 1000 for the orphan plus 500 for the dot file; the empty folder adds nothing.
    EXPECT_EQ(card.figures()->totalBytes(), 1500);
    EXPECT_TRUE(card.cleanUpButton().isVisibleTo(&card));

    // Finishes before it returns, so the message, the disk and the new figures are checked without
    // waiting.
    card.cleanUp();
    EXPECT_EQ(card.message(), QStringLiteral("Moved 1 files to the Trash."));
    EXPECT_FALSE(QFile::exists(folder + u'/' + orphan));
    // What is left is no attachment: it stays in the total and brings up no clean-up.
    EXPECT_EQ(card.figures()->unusedCount, 0);
    EXPECT_EQ(card.figures()->totalBytes(), 500);
    EXPECT_FALSE(card.cleanUpButton().isVisibleTo(&card));
    scheduler.advanceSeconds(AttachmentStorageCard::messageSeconds);
    EXPECT_TRUE(card.message().isEmpty());
}
