/*
 * Runs a FolderAttachmentIntake on real files in a temporary directory and checks that folders
 * become zip archives and that archives nobody takes over are deleted. The fixture's callbacks
 * record what the intake reports in an IntakeNoteRecord, and its serial queue runs the archive
 * jobs. Packing is asynchronous, so a test has to drain the queue and then process Qt events
 * before it looks at the outcome. Staging and clean-up are called directly and checked as soon as
 * they return.
 */
#include "editor/intake/FolderAttachmentIntake.h"
#include "store/files/SerialQueue.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

using Disposition = FileAttachmentSourceDisposition;

// With a size of zero or more the bytes are ignored and the file is only resized, so a huge source
// needs no buffer of that length. Parent folders are made first because QFile does not create
// them.
bool writeIntakeTestFile(const QString &path, const QByteArray &bytes, qint64 size = -1)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return size < 0 ? file.write(bytes) == bytes.size() : file.resize(size);
}

// What the intake told the note around it.
} // namespace

struct IntakeNoteRecord
{
    int inFlight = 0;
    // Kept apart from the running count, which is back at zero by the time a test looks.
    int highestInFlight = 0;
    // An input: tests set it, and the intake reads it through fileAttachmentCount as what the note
    // already holds.
    int attachmentCount = 0;
    QStringList alerts;
};

class FolderAttachmentIntakeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        // As a child of the window, the view is deleted with it, and a test can move it elsewhere
        // with setParent.
        textView = new QWidget(&window);
        FolderAttachmentIntake::Editor editor;
        // Changes arrive as deltas, and the peak is taken after each one: +1, -1, +1 leaves a peak
        // of 1, while +1, +1 leaves 2.
        editor.adjustInFlightImports = [this](int delta) {
            note.inFlight += delta;
            note.highestInFlight = std::max(note.highestInFlight, note.inFlight);
        };
        editor.fileAttachmentCount = [this] {
            return note.attachmentCount;
        };
        editor.showFileTooLarge = [this](const QString &name, qint64 size, qint64 maximum) {
            note.alerts << QString("too large %1 %2 %3").arg(name).arg(size).arg(maximum);
        };
        editor.showReadFailed = [this](const QString &name) {
            note.alerts << "read " + name;
        };
        editor.showTooManyAttachments = [this](int existing, int adding) {
            note.alerts << QString("too many %1 %2").arg(existing).arg(adding);
        };
        // The note ID is reduced to 0 or 1, so an expected text can say whether there was one
        // without knowing its value.
        editor.reportDetachedImportFailure = [this](std::optional<QUuid> noteID,
                                                    const QString &name) {
            note.alerts << QString("detached %1 %2").arg(noteID.has_value()).arg(name);
        };
        // Jobs go to the fixture's own queue, so drain() can bring them to an end at a chosen
        // moment.
        intake = new FolderAttachmentIntake(
            textView, editor, [this](std::function<void()> job) { queue.async(std::move(job)); },
            root);
    }

    QString userPath(const QString &name) const { return temporary.filePath("user/" + name); }
    // Lists files as well as folders directly under the private root, so a stray leftover there
    // also spoils an emptiness check.
    QStringList archiveFolders() const
    {
        return QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // Packs `paths` and waits until every archive job has answered.
    std::optional<FileAttachmentSources> pack(const QStringList &paths,
                                              const std::function<void()> &meanwhile = {})
    {
        std::optional<FileAttachmentSources> packed;
        intake->packFolderSources(paths,
                                  [&](const FileAttachmentSources &sources) { packed = sources; });
        // Runs after the request is made but before this thread processes events, which is when a
        // test can move the view.
        if (meanwhile)
            meanwhile();
        // A dropped list never calls back, so the wait also ends once nothing is in flight instead
        // of running to its timeout. The drain and the last round of events let remaining work
        // finish before files are counted.
        static_cast<void>(QTest::qWaitFor([&] { return packed || note.inFlight == 0; }));
        queue.drain();
        QCoreApplication::processEvents();
        return packed;
    }

    // Gives an empty source when packing fails instead of failing here, so the failure shows in
    // the caller's expectations.
    FileAttachmentSource archiveOf(const QString &folder)
    {
        writeIntakeTestFile(folder + "/file.txt", "content");
        const auto packed = pack({folder});
        return packed && packed->size() == 1 ? packed->front() : FileAttachmentSource{};
    }

    // Must stay above root, whose initializer builds its path from it. Members are destroyed in
    // reverse, so this directory is the last to go.
    QTemporaryDir temporary;
    PrivateTemporaryRoot root{temporary.filePath("private/Mirvo")};
    SerialQueue queue{QStringLiteral("test.folder-intake")};
    QWidget window;
    QWidget *textView = nullptr;
    FolderAttachmentIntake *intake = nullptr;
    IntakeNoteRecord note;
};

TEST_F(FolderAttachmentIntakeTest, PacksFoldersInPlaceAndPassesOtherPathsOn)
{
    writeIntakeTestFile(userPath("letter.txt"), "dear");
    writeIntakeTestFile(userPath("Photos/a.jpg"), "a");
    // The alert expected below carries this very size, not that of an archive, beside a maximum of
    // 300,000,000.
    writeIntakeTestFile(userPath("Big/one.bin"), {}, 1'200'000'001);
    EXPECT_TRUE(
        FolderAttachmentIntake::containsFolder({userPath("letter.txt"), userPath("Photos")}));
    EXPECT_FALSE(
        FolderAttachmentIntake::containsFolder({userPath("letter.txt"), userPath("none")}));

    const auto packed = pack(
        {userPath("letter.txt"), userPath("Big"), userPath("Photos"), userPath("missing.txt")});

    ASSERT_TRUE(packed.has_value());
    // Four paths go in and three come out: Big is refused, and the others keep their order. The
    // missing file is passed on untouched, since only folders are handled here.
    ASSERT_EQ(packed->size(), 3);
    EXPECT_EQ(packed->at(0), (FileAttachmentSource{userPath("letter.txt"), Disposition::Preserve}));
    EXPECT_EQ(QFileInfo(packed->at(1).path).fileName(), "Photos.zip");
    EXPECT_EQ(packed->at(1).disposition, Disposition::RemoveAfterStaging);
    EXPECT_EQ(packed->at(2),
              (FileAttachmentSource{userPath("missing.txt"), Disposition::Preserve}));
    EXPECT_EQ(note.alerts, QStringList{"too large Big 1200000001 300000000"});
    // Two folders were given, yet the peak is one, so their archives must not be in flight
    // together.
    EXPECT_EQ(note.highestInFlight, 1);
    EXPECT_EQ(note.inFlight, 0);
    EXPECT_EQ(archiveFolders().size(), 1);
}

TEST_F(FolderAttachmentIntakeTest, AViewNoLongerItsNotesEditorGetsNothingAndLeavesNothing)
{
    writeIntakeTestFile(userPath("Photos/a.jpg"), "a");
    writeIntakeTestFile(userPath("Other/b.jpg"), "b");
    // Once the view is moved, this local window owns it and deletes it at the end of the test
    // body.
    QWidget otherWindow;

    // The view changes windows before the first answer is handled. Photos therefore ends as a
    // detached report without a note ID, hence the 0, and the callback does not run.
    const auto packed =
        pack({userPath("Photos"), userPath("Other")}, [&] { textView->setParent(&otherWindow); });

    EXPECT_FALSE(packed.has_value());
    // The second archive is made for the view's new window, then dropped with the list.
    EXPECT_EQ(note.alerts, QStringList{"detached 0 Photos"});
    EXPECT_EQ(note.inFlight, 0);
    EXPECT_TRUE(archiveFolders().isEmpty());
}

TEST_F(FolderAttachmentIntakeTest, ArchivesUnderWayGoWithTheView)
{
    writeIntakeTestFile(userPath("Photos/a.jpg"), "a");
    writeIntakeTestFile(userPath("Other/b.jpg"), "b");
    bool called = false;
    // Not done through pack(), which would wait for the whole list and leave no moment to delete
    // the view between the two archives.
    intake->packFolderSources({userPath("Photos"), userPath("Other")},
                              [&](const FileAttachmentSources &) { called = true; });
    // The first archive lands, then the view goes while the second is made.
    queue.drain();
    QCoreApplication::processEvents();
    delete textView;
    queue.drain();
    QCoreApplication::processEvents();

    EXPECT_FALSE(called);
    EXPECT_TRUE(archiveFolders().isEmpty());
}

TEST_F(FolderAttachmentIntakeTest, ARefusedListOrSourceTakesItsArchivesAway)
{
    const FileAttachmentSource first = archiveOf(userPath("First"));
    const FileAttachmentSource second = archiveOf(userPath("Second"));
    const FileAttachmentSource own{userPath("own.txt"), Disposition::Preserve};
    writeIntakeTestFile(own.path, "mine");
    ASSERT_EQ(archiveFolders().size(), 2);
    QList<FileAttachmentSource> staged;

    // Eight plus three is refused as a whole: no source is offered, both archives are deleted, and
    // the user's own file stays.
    note.attachmentCount = 8;
    intake->stageAttachmentSources({first, second, own}, [&](const FileAttachmentSource &source) {
        staged << source;
        return true;
    });
    EXPECT_TRUE(staged.isEmpty());
    EXPECT_EQ(note.alerts, QStringList{"too many 8 3"});
    EXPECT_TRUE(archiveFolders().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(own.path));

    // Seven plus three passes the count, so this time the refusal comes from the staging callback.
    note.attachmentCount = 7;
    const FileAttachmentSource third = archiveOf(userPath("Third"));
    const FileAttachmentSource fourth = archiveOf(userPath("Fourth"));
    // Returning false for the second source ends the list, so fourth is not offered and its
    // archive is deleted.
    intake->stageAttachmentSources({third, own, fourth}, [&](const FileAttachmentSource &source) {
        staged << source;
        if (source.path == own.path)
            return false;
        return true;
    });
    EXPECT_EQ(staged, (QList<FileAttachmentSource>{third, own}));
    EXPECT_TRUE(QFileInfo::exists(third.path)) << "handed on: the copy job removes it";
    EXPECT_FALSE(QFileInfo::exists(fourth.path));
    EXPECT_TRUE(QFileInfo::exists(own.path));
}

TEST_F(FolderAttachmentIntakeTest, TwoSourcesFitTwoFreeSlots)
{
    const FileAttachmentSource folder = archiveOf(userPath("Folder"));
    // The file is not created, which holds the intake to offering a source without first looking
    // for it.
    const FileAttachmentSource own{userPath("own.txt"), Disposition::Preserve};
    QList<FileAttachmentSource> staged;
    // Eight plus two makes ten, which is accepted, while the eleven of the test above was not.
    note.attachmentCount = 8;

    intake->stageAttachmentSources({folder, own}, [&](const FileAttachmentSource &source) {
        staged << source;
        return true;
    });

    EXPECT_EQ(staged, (QList<FileAttachmentSource>{folder, own}));
    EXPECT_TRUE(note.alerts.isEmpty());
}

TEST_F(FolderAttachmentIntakeTest, OnlyUnhandedTemporarySourcesAreCleanedUp)
{
    const FileAttachmentSource handedOn = archiveOf(userPath("Handed"));
    const FileAttachmentSource refused = archiveOf(userPath("Refused"));
    const FileAttachmentSource own{userPath("own.txt"), Disposition::Preserve};
    writeIntakeTestFile(own.path, "mine");
    // A temporary-looking folder outside the private root is never the intake's to delete.
    const FileAttachmentSource stray{temporary.filePath("mirvo-folder-archive-x/a.zip"),
                                     Disposition::RemoveAfterStaging};
    writeIntakeTestFile(stray.path, "zip");

    // The flag says whether the source was staged. If it was, the archive stays even though it is
    // marked for removal, because someone else now needs it.
    intake->removeUnstagedAttachmentSource(handedOn, true);
    intake->removeUnstagedAttachmentSource(refused, false);
    intake->removeUnstagedAttachmentSource(own, false);
    intake->removeUnstagedAttachmentSource(stray, false);

    EXPECT_TRUE(QFileInfo::exists(handedOn.path));
    // Looks at the enclosing folder, since deleting only the zip would leave an empty folder in
    // the private root.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(refused.path).absolutePath()));
    EXPECT_TRUE(QFileInfo::exists(own.path));
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(stray.path).absolutePath()));
}
