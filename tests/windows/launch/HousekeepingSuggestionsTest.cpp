/*
 * Checks when the app offers to tidy up empty notes, large attachments or a large archive folder,
 * and how an answer silences one kind of offer for a time. The first tests call the Housekeeping
 * functions directly, while the fixture runs SmartSuggestionsCoordinator on a started desktop.
 * After start() the coordinator either raises an alert or signals that it has nothing to suggest,
 * and waitForOutcome waits for whichever comes. A test answers an alert by calling its `finished`
 * with the index of a button.
 */
#include "WindowsFixture.h"
#include "model/values/Date.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "windows/archive/NoteArchiver.h"
#include "windows/launch/HousekeepingSuggestions.h"
#include "windows/launch/SmartSuggestionsCoordinator.h"
#include "windows/services/preferences/NotesForPreferences.h"

#include <QtCore/QTemporaryDir>
#include <optional>

using Housekeeping::SuggestionKind;

TEST(HousekeepingSizes, ArchiveSizesRoundDown)
{
    struct Case
    {
        qint64 bytes;
        const char *text;
    };
    // Units are decimal and the figure is cut, not rounded: 159999999 bytes shows as 150 MB, and
    // one byte short of 2 GB still shows as 1.9 GB.
    for (const Case &c : {Case{100000000, "100 MB"}, Case{159999999, "150 MB"},
                          Case{1999999999, "1.9 GB"}, Case{2000000000, "2.0 GB"}}) {
        EXPECT_EQ(Housekeeping::archiveSizeText(c.bytes), QLatin1String(c.text)) << c.bytes;
    }
}

TEST(HousekeepingSizes, AFolderCountsItsVisibleFilesOnly)
{
    QTemporaryDir dir;
    writeBytes(dir.filePath(u"a.bin"_qs), QByteArray(1000, 'a'));
    writeBytes(dir.filePath(u"inner/b.bin"_qs), QByteArray(500, 'b'));
    writeBytes(dir.filePath(u".hidden"_qs), QByteArray(7000, 'h'));
    writeBytes(dir.filePath(u".cache/c.bin"_qs), QByteArray(9000, 'c'));
    // 1000 from a.bin and 500 from the inner folder. The 7000 bytes of .hidden are left out, and
    // so are the 9000 of c.bin, whose own name is plain but whose folder starts with a dot. A
    // missing folder counts as 0.
    EXPECT_EQ(Housekeeping::folderSize(dir.path()), 1500);
    EXPECT_EQ(Housekeeping::folderSize(dir.filePath(u"missing"_qs)), 0);
}

TEST(HousekeepingDismissals, AnAnsweredKindStaysQuietForSevenDaysOnly)
{
    MemoryUserDefaults defaults;
    const Date now = Date::fromUnixSeconds(1700000000);
    Housekeeping::recordDismissal(defaults, SuggestionKind::ManyEmptyNotes, now);
    // Seven days are 604800 seconds. One second less is still quiet, and the full span no longer
    // is.
    EXPECT_TRUE(Housekeeping::isSuppressed(defaults, SuggestionKind::ManyEmptyNotes,
                                           now.addingSeconds(604799)));
    EXPECT_FALSE(Housekeeping::isSuppressed(defaults, SuggestionKind::ManyEmptyNotes,
                                            now.addingSeconds(604800)));
    EXPECT_TRUE(Housekeeping::isSuppressed(defaults, SuggestionKind::ManyEmptyNotes,
                                           now.addingSeconds(-100)))
        << "a moment in the future counts as recent";
    EXPECT_FALSE(Housekeeping::isSuppressed(defaults, SuggestionKind::LargeArchives, now));
    // A stored value that is no date counts as no dismissal, so the offer is not silenced by it.
    defaults.setValue(Housekeeping::dismissalsKey, QJsonObject{{u"largeArchives"_qs, u"soon"_qs}});
    EXPECT_FALSE(Housekeeping::isSuppressed(defaults, SuggestionKind::LargeArchives, now));
}

namespace {

class HousekeepingFixture : public WindowsFixture
{
protected:
    SmartSuggestionsCoordinator &startWith(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        TestDesktop &windows = startDesktop();
        windows.onAlert([this](const AlertRequest &alert) { alerts.append(alert); });
        SmartSuggestionsCoordinator &coordinator = windows.smartSuggestions();
        // Reads the flag at the time of asking, so a test can change `quiet` while the coordinator
        // is waiting.
        coordinator.isQuietMoment = [this] { return quiet; };
        QObject::connect(&coordinator, &SmartSuggestionsCoordinator::nothingToSuggest,
                         [this] { nothing = true; });
        return coordinator;
    }

    static NoteRecord emptyNote(const QString &title)
    {
        NoteRecord record = note(QString(), Rect{100, 100, 330, 480}, false);
        record.title = title;
        return record;
    }

    // The first note has no title and the others are "Untitled 1", "Untitled 2" and so on. Both
    // forms count as empty as long as the text is empty.
    QList<NoteRecord> emptyNotes(int count)
    {
        QList<NoteRecord> notes;
        for (int i = 0; i < count; ++i)
            notes.append(emptyNote(i == 0 ? QString() : u"Untitled %1"_qs.arg(i)));
        return notes;
    }

    // The outcome may come after start() has returned, so events are processed until either sign
    // of it appears. Both signs stay set, so a test that starts a second run must clear them
    // first.
    bool waitForOutcome()
    {
        return processEventsUntil([this] { return nothing || !alerts.isEmpty(); });
    }

    bool quiet = true;
    bool nothing = false;
    QList<AlertRequest> alerts;
};

} // namespace

TEST_F(HousekeepingFixture, FiveEmptyNotesAreOfferedForDeletionAndOnlyStillEmptyOnesGo)
{
    QList<NoteRecord> notes = emptyNotes(5);
    // These two have no text either, but their titles are not "Untitled" with a plain number after
    // it. They are not counted, so the message says 5 and not 7.
    notes.append(emptyNote(u"Untitled word"_qs));
    notes.append(emptyNote(u"Untitled 12b"_qs));
    SmartSuggestionsCoordinator &coordinator = startWith(notes);
    coordinator.start();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].message, u"You have 5 empty notes"_qs);
    EXPECT_EQ(alerts[0].buttons, (QStringList{u"Delete All"_qs, u"Not Now"_qs}));
    // One is written in before the answer, and stays.
    store->updateNote(notes[2].id, false, [](NoteRecord &record) { record.text = u"kept"_qs; });
    alerts[0].finished(0);
    // Of the 7 notes, 5 were offered and one of those has text by now, so 4 are deleted. The
    // written note and the two with titles of their own remain.
    EXPECT_EQ(store->notes().size(), 3);
    EXPECT_TRUE(store->noteByID(notes[2].id));
    // Accepting the offer silences its kind just as "Not Now" does.
    EXPECT_TRUE(Housekeeping::isSuppressed(defaults, SuggestionKind::ManyEmptyNotes,
                                           scheduler.clock().now()));
    coordinator.start();
    EXPECT_EQ(alerts.size(), 1) << "once per launch";
}

TEST_F(HousekeepingFixture, FourEmptyNotesAndSmallFoldersSuggestNothing)
{
    // One empty note fewer than the five that bring up the offer.
    startWith(emptyNotes(4)).start();
    ASSERT_TRUE(waitForOutcome());
    EXPECT_TRUE(nothing);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(HousekeepingFixture, AnswersWaitForAQuietMomentAndNotNowSilencesThatKindOnly)
{
    quiet = false;
    SmartSuggestionsCoordinator &coordinator = startWith(emptyNotes(5));
    coordinator.start();
    // A minute without a quiet moment: the offer is held back, not dropped, and appears within 30
    // seconds once it is quiet.
    scheduler.advanceSeconds(60);
    EXPECT_TRUE(alerts.isEmpty());
    quiet = true;
    scheduler.advanceSeconds(30);
    ASSERT_EQ(alerts.size(), 1);
    // Index 1 is "Not Now": no note is deleted, and offers about archives are still allowed.
    alerts[0].finished(1);
    EXPECT_TRUE(Housekeeping::isSuppressed(defaults, SuggestionKind::ManyEmptyNotes,
                                           scheduler.clock().now()));
    EXPECT_FALSE(Housekeeping::isSuppressed(defaults, SuggestionKind::LargeArchives,
                                            scheduler.clock().now()));
    EXPECT_EQ(store->notes().size(), 5);
}

TEST_F(HousekeepingFixture, ALargeArchiveFolderIsOfferedWithItsSize)
{
    SmartSuggestionsCoordinator &coordinator = startWith({});
    QFile archive(desktop->room<NoteArchiver>().archivesFolder() + u"/big.mirvoarchive"_qs);
    // Opening a file for writing does not create its folder, so the folder is made first.
    QDir().mkpath(desktop->room<NoteArchiver>().archivesFolder());
    ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
    // Sets the length without writing the bytes. One byte short of 160 MB is still announced as
    // 150 MB.
    ASSERT_TRUE(archive.resize(159999999));
    archive.close();
    coordinator.start();
    ASSERT_TRUE(waitForOutcome());
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].message, u"Your Mirvo archive folder is over 150 MB."_qs);
    EXPECT_EQ(alerts[0].buttons.first(), u"Open"_qs);
}

TEST_F(HousekeepingFixture, AttachmentsFromOneGigabyteWinOverTheArchive)
{
    struct Case
    {
        qint64 attachments;
        qint64 archives;
        std::optional<QString> message;
    };
    // One byte below a gigabyte of attachments suggests nothing. In the second case both folders
    // are large, and the alert must be about the attachments.
    const QList<Case> cases{{999999999, 0, std::nullopt},
                            {2000000000, 500000000, u"Attachments are using 2.0 GB"_qs}};
    startWith({});
    for (const Case &c : cases) {
        for (const auto &[folder, bytes] :
             {std::pair(store->paths().attachments, c.attachments),
              std::pair(desktop->room<NoteArchiver>().archivesFolder(), c.archives)}) {
            QDir().mkpath(folder);
            QFile file(folder + u"/sparse.bin"_qs);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.resize(bytes));
        }
        // Cleared for each case, or waitForOutcome would return at once on the outcome of the case
        // before.
        nothing = false;
        alerts.clear();
        // A new coordinator for each case, because one that has made its offer does not make
        // another when started again. It works through the same desktop, so its alerts still reach
        // `alerts`.
        SmartSuggestionsCoordinator fresh(desktop->manager(), *store, scheduler, defaults);
        fresh.isQuietMoment = [] { return true; };
        QObject::connect(&fresh, &SmartSuggestionsCoordinator::nothingToSuggest,
                         [this] { nothing = true; });
        fresh.start();
        ASSERT_TRUE(waitForOutcome());
        if (!c.message) {
            EXPECT_TRUE(alerts.isEmpty()) << c.attachments;
            continue;
        }
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_EQ(alerts[0].message, *c.message);
        // The first button leads to the preferences, where the Advanced tab must be the one
        // waiting to be shown.
        alerts[0].finished(0);
        EXPECT_EQ(desktop->room<NotesForPreferences>().pendingPreferencesTab(), PrefsTab::Advanced);
    }
}
