#include "NoteHistoryDriver.h"
#include "TestIntakeServices.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/intake/AttachmentPlacement.h"
#include "editor/intake/FileAttachmentJob.h"
#include "editor/intake/FileIntakeRules.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingVideo.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/intake/FileAttachmentImport.h"
#include "platform/time/ManualScheduler.h"
#include "store/attachments/AttachmentIOQueue.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtCore/QSemaphore>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtTest/QTest>
#include <QtWidgets/QScrollArea>
#include <gtest/gtest.h>

namespace {

using FileIntakeRules::Refusal;
using FileIntakeRules::Road;

// Runs every attachment job and every result it posts back, including the jobs those start.
void settleFileIntake()
{
    for (int round = 0; round < 6; ++round) {
        AttachmentIOQueue::shared().drain();
        QCoreApplication::processEvents();
    }
}

QString writeFileIntakeSource(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.write("mirvo") || !file.resize(size))
        return {};
    return path;
}

QMimeData *fileIntakeURLs(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

QStringList fileIntakeEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

FloatingFileAttachment fileIntakeChip(const QString &name, const QString &extension, qint64 size)
{
    FloatingFileAttachment chip;
    chip.id = QUuid::createUuid();
    chip.filename = name;
    chip.fileExtension = extension;
    chip.sizeBytes = size;
    return chip;
}

} // namespace

// One note's text view in its scroll view, registered as the editor of its note.
struct FileIntakeNote
{
    FileIntakeNote(const std::shared_ptr<TestIntakeServices> &services, ManualScheduler &scheduler,
                   const QUuid &noteID)
    {
        area.setWidgetResizable(true);
        area.resize(600, 700);
        view = new MirvoTextView;
        view->setScheduler(scheduler);
        view->setIntakeServices(services);
        area.setWidget(view);
        area.show();
        services->showNote(noteID, view);
    }

    FloatingRecordSlot<FloatingFileAttachment> &files() const
    {
        return FloatingRecords<FloatingFileAttachment>::slot(view->floatingObjectHost());
    }

    QScrollArea area;
    QPointer<MirvoTextView> view;
};

class FileIntakeTest : public ::testing::Test
{
protected:
    FileIntakeTest() : note(services, scheduler, noteID) {}

    QString source(const QString &name, qint64 size = 5) const
    {
        return writeFileIntakeSource(services->folder() + u"/user/" + name, size);
    }
    bool drop(const QStringList &paths, const std::optional<Point> &point = std::nullopt)
    {
        std::unique_ptr<QMimeData> data(fileIntakeURLs(paths));
        const bool taken = note.view->attachmentIntake().insertDroppedFileURLs(*data, false, point);
        settleFileIntake();
        return taken;
    }
    QStringList alertMessages() const
    {
        QStringList messages;
        for (const AlertRequest &alert : services->alerts)
            messages << alert.message;
        return messages;
    }
    QStringList storedFiles() const { return fileIntakeEntries(services->attachmentFolder()); }
    // Every import has ended: nothing counted, reserved or left in the temporary roots.
    void expectNothingInFlight() const
    {
        if (note.view) {
            EXPECT_EQ(note.view->attachmentIntake().inFlightFileImportCount, 0);
            EXPECT_TRUE(note.view->attachmentIntake().pendingMediaAttachmentReservations.isEmpty());
        }
        EXPECT_EQ(fileIntakeEntries(services->largeTemporaryRoot().path()), QStringList());
        EXPECT_EQ(fileIntakeEntries(services->smallTemporaryRoot().path()), QStringList());
    }

    std::shared_ptr<TestIntakeServices> services = std::make_shared<TestIntakeServices>();
    ManualScheduler scheduler;
    QUuid noteID = QUuid::createUuid();
    FileIntakeNote note;
};

TEST(FileIntakeRulesTest, EachFileTakesItsRoad)
{
    const struct
    {
        const char *extension;
        qint64 size;
        Road road;
    } cases[] = {
        {"txt", 25'000'000, Road::Ordinary},  {"txt", 25'000'001, Road::TooLarge},
        {"pdf", 25'000'000, Road::Ordinary},  {"pdf", 25'000'001, Road::ShrinkPDF},
        {"zip", 300'000'000, Road::Ordinary}, {"zip", 300'000'001, Road::TooLarge},
        {"mov", 900'000'000, Road::Media},    {"m4a", 1, Road::Media},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileIntakeRules::road(QString::fromLatin1(c.extension), c.size), c.road)
            << c.extension << ' ' << c.size;
}

TEST(FileIntakeRulesTest, TheNoteBudgetsRefuseTheFirstByteOver)
{
    using Tally = FileIntakeRules::AttachmentTally;
    const struct
    {
        Tally tally;
        const char *extension;
        qint64 size;
        std::optional<Refusal> refusal;
    } cases[] = {
        {{9, 0, 0}, "txt", 1, std::nullopt},
        {{10, 0, 0}, "txt", 1, Refusal::TooManyFiles},
        {{1, 299'999'000, 299'999'000}, "zip", 1'000, std::nullopt},
        {{1, 299'999'000, 299'999'000}, "zip", 1'001, Refusal::ZipBudget},
        // Only an extension of exactly "zip" counts against the zip budget.
        {{1, 299'999'000, 299'999'000}, "ZIP", 1'001, std::nullopt},
        {{1, 0, 599'999'000}, "txt", 1'000, std::nullopt},
        {{1, 0, 599'999'000}, "txt", 1'001, Refusal::NoteBudget},
        // The count is told first, then the zip budget, then the note's.
        {{10, 300'000'000, 600'000'000}, "zip", 1, Refusal::TooManyFiles},
        {{1, 300'000'000, 600'000'000}, "zip", 1, Refusal::ZipBudget},
    };
    for (const auto &c : cases)
        EXPECT_EQ(
            FileIntakeRules::refusalForNewFile(c.tally, QString::fromLatin1(c.extension), c.size),
            c.refusal)
            << c.tally.fileCount << ' ' << c.extension << ' ' << c.size;
}

TEST(FileIntakeRulesTest, DroppedURLsKeepLocalFilesAndFoldersInOrder)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("Photos.png"); // a folder whatever its name
    const QList<QUrl> urls{QUrl("https://example.com/a.txt"),
                           QUrl::fromLocalFile(folder.filePath("b.txt")),
                           QUrl::fromLocalFile(folder.filePath("c.PNG")),
                           QUrl::fromLocalFile(folder.filePath("Photos.png"))};
    EXPECT_EQ(FileIntakeRules::droppedFilePaths(urls, false),
              QStringList({folder.filePath("b.txt"), folder.filePath("Photos.png")}));
    EXPECT_EQ(FileIntakeRules::droppedFilePaths(urls, true),
              QStringList({folder.filePath("b.txt"), folder.filePath("c.PNG"),
                           folder.filePath("Photos.png")}));
    EXPECT_EQ(FileIntakeRules::uniformTypeIdentifier(u"pdf"), "com.adobe.pdf");
    EXPECT_EQ(FileIntakeRules::uniformTypeIdentifier(u"qqq"), "public.data");
}

TEST_F(FileIntakeTest, ADroppedFileBecomesAChipCentredOnTheDropPoint)
{
    const QString report = source("Report.txt", 1234);
    ASSERT_TRUE(drop({report}, Point{200, 300}));

    ASSERT_EQ(note.files().records().size(), 1);
    const FloatingFileAttachment chip = note.files().records().first();
    EXPECT_EQ(chip.filename, "Report.txt");
    EXPECT_EQ(chip.sizeBytes, 1234);
    EXPECT_EQ(chip.fileExtension, "txt");
    EXPECT_EQ(chip.utTypeIdentifier, "public.plain-text");
    EXPECT_EQ(Point(chip.x, chip.y), Point(167, 259.5));
    EXPECT_EQ(noteHistory(*note.view).undoActionName(), "Insert File");
    EXPECT_EQ(storedFiles(),
              QStringList{services->attachmentFilePath(chip.id, "txt").section(u'/', -1)});
    EXPECT_TRUE(QFile::exists(report)); // the user's own file stays
    EXPECT_TRUE(services->alerts.isEmpty());
    expectNothingInFlight();

    // A second file of the same name is named apart.
    const QString again = writeFileIntakeSource(services->folder() + u"/other/Report.txt", 3);
    ASSERT_TRUE(drop({again}, Point{200, 300}));
    ASSERT_EQ(note.files().records().size(), 2);
    EXPECT_EQ(note.files().records().last().filename, "Report 1.txt");
}

TEST_F(FileIntakeTest, TheTenthFileIsTakenTheEleventhRefusedAndItsCopyDeleted)
{
    QList<FloatingFileAttachment> chips;
    for (int i = 0; i < 9; ++i)
        chips.append(fileIntakeChip(QString("f%1.txt").arg(i), "txt", 10));
    note.files().reload(chips);

    ASSERT_TRUE(drop({source("tenth.txt")}));
    EXPECT_EQ(note.files().records().size(), 10);
    EXPECT_EQ(storedFiles().size(), 1);

    // The slot check of the drop refuses before anything is copied...
    ASSERT_TRUE(drop({source("eleventh.txt")}));
    EXPECT_EQ(note.files().records().size(), 10);
    ASSERT_EQ(services->alerts.size(), 1);
    EXPECT_EQ(services->alerts.first().message, "Too many file attachments");
    EXPECT_EQ(services->alerts.first().informativeText,
              "Each note holds up to 10 attachments. This one has 10, and you're adding 1 more.");

    // ...and the chip step refuses a copy that arrives after the note filled up meanwhile.
    services->alerts.clear();
    note.files().reload(chips);
    std::unique_ptr<QMimeData> data(fileIntakeURLs({source("late.txt")}));
    ASSERT_TRUE(note.view->attachmentIntake().insertDroppedFileURLs(*data, false, std::nullopt));
    chips.append(fileIntakeChip("filled.txt", "txt", 10));
    note.files().reload(chips);
    settleFileIntake();
    EXPECT_EQ(note.files().records().size(), 10);
    ASSERT_EQ(services->alerts.size(), 1);
    EXPECT_EQ(services->alerts.first().informativeText,
              "Each note holds up to 10 attachments. This one has 10, and you're adding 1 more.");
    EXPECT_EQ(storedFiles().size(), 1); // only the tenth file's
    expectNothingInFlight();
}

TEST_F(FileIntakeTest, AZipTotalOfExactlyTheBudgetPassesAndOneByteMoreFails)
{
    const qint64 size = 4096;
    note.files().reload({fileIntakeChip("old.zip", "zip", 300'000'000 - size)});
    ASSERT_TRUE(drop({source("fits.zip", size)}));
    EXPECT_EQ(note.files().records().size(), 2);
    EXPECT_TRUE(services->alerts.isEmpty());

    note.files().reload({fileIntakeChip("old.zip", "zip", 300'000'000 - size + 1)});
    ASSERT_TRUE(drop({source("over.zip", size)}));
    EXPECT_EQ(note.files().records().size(), 1);
    EXPECT_EQ(alertMessages(), QStringList{"Note's zip limit reached"});
    EXPECT_EQ(storedFiles().size(), 1); // the first drop's; the refused copy is gone

    // The note's own budget counts every attachment, and reservations of media under way.
    services->alerts.clear();
    note.files().reload({fileIntakeChip("old.bin", "bin", 500'000'000)});
    note.view->attachmentIntake().pendingMediaAttachmentReservations.insert(QUuid::createUuid(),
                                                                            100'000'000);
    ASSERT_TRUE(drop({source("small.txt", 1)}));
    EXPECT_EQ(alertMessages(), QStringList{"Note size limit reached"});
    note.view->attachmentIntake().pendingMediaAttachmentReservations.clear();
    expectNothingInFlight();
}

TEST_F(FileIntakeTest, FilesOverTheirLimitAndUnreadableOnesAreRefusedWithTheirAlert)
{
    ASSERT_TRUE(drop({source("big.txt", 25'000'001), services->folder() + u"/user/missing.txt"}));
    EXPECT_TRUE(note.files().records().isEmpty());
    // The first refusal ends the list: the missing file is never looked at.
    ASSERT_EQ(services->alerts.size(), 1);
    EXPECT_EQ(services->alerts.first().message, "File is too large");

    services->alerts.clear();
    ASSERT_TRUE(drop({services->folder() + u"/user/missing.txt"}));
    EXPECT_EQ(alertMessages(), QStringList{"Couldn't attach missing.txt"});
    EXPECT_TRUE(storedFiles().isEmpty());
    expectNothingInFlight();
}

TEST_F(FileIntakeTest, AFolderArrivesAsOneZipAndItsArchiveIsRemoved)
{
    source("Photos/one.jpg", 100);
    source("Photos/two.jpg", 200);
    ASSERT_TRUE(drop({services->folder() + u"/user/Photos"}));

    ASSERT_EQ(note.files().records().size(), 1);
    const FloatingFileAttachment chip = note.files().records().first();
    EXPECT_EQ(chip.filename, "Photos.zip");
    EXPECT_EQ(chip.fileExtension, "zip");
    EXPECT_EQ(QFileInfo(services->attachmentFilePath(chip.id, "zip")).size(), chip.sizeBytes);
    EXPECT_TRUE(QFileInfo(services->folder() + u"/user/Photos/one.jpg").exists());
    expectNothingInFlight();
}

TEST_F(FileIntakeTest, ACopyThatOutlivesItsEditorLandsInTheNotesNewEditorOrIsDeleted)
{
    QSemaphore hold;
    const auto blockQueue = [&hold] {
        AttachmentIOQueue::shared().enqueue([&hold] { hold.acquire(); });
    };

    // Closed and reopened while the copy ran: the chip goes to the new editor.
    blockQueue();
    std::unique_ptr<QMimeData> data(fileIntakeURLs({source("a.txt")}));
    ASSERT_TRUE(note.view->attachmentIntake().insertDroppedFileURLs(*data, false, std::nullopt));
    EXPECT_EQ(note.view->attachmentIntake().inFlightFileImportCount, 1);
    FileIntakeNote reopened(services, scheduler, noteID);
    delete note.view;
    hold.release();
    settleFileIntake();
    EXPECT_EQ(reopened.files().records().size(), 1);
    EXPECT_EQ(storedFiles().size(), 1);

    // Closed for good: the copy is deleted, and the user is told only of a sealed note.
    for (const bool sealed : {false, true}) {
        services->alerts.clear();
        if (sealed)
            services->sealedNotes.insert(noteID);
        blockQueue();
        FileIntakeNote closing(services, scheduler, noteID);
        data.reset(fileIntakeURLs({source("b.txt")}));
        ASSERT_TRUE(
            closing.view->attachmentIntake().insertDroppedFileURLs(*data, false, std::nullopt));
        services->showNote(noteID, nullptr);
        delete closing.view;
        hold.release();
        settleFileIntake();
        EXPECT_EQ(storedFiles().size(), 1) << sealed;
        EXPECT_EQ(alertMessages(), sealed ? QStringList{"Couldn't attach b.txt"} : QStringList())
            << sealed;
    }
    expectNothingInFlight();
}

TEST_F(FileIntakeTest, ACopyWhoseSourceChangedIsRefusedAndATemporarySourceAlwaysGoes)
{
    const QString folder =
        services->largeTemporaryRoot().createFolder("mirvo-folder-archive").value();
    FileAttachmentJob job;
    job.attachmentID = QUuid::createUuid();
    job.source = {writeFileIntakeSource(folder + u"/Photos.zip", 10),
                  FileAttachmentSourceDisposition::RemoveAfterStaging};
    job.destinationPath = services->attachmentFilePath(job.attachmentID, "zip");
    job.expectedSize = 9; // grew by one byte since it was measured
    job.temporaryRoot = services->largeTemporaryRoot();

    EXPECT_FALSE(FileAttachmentImport::copyIntoStorage(job));
    EXPECT_FALSE(QFile::exists(job.destinationPath));
    EXPECT_FALSE(QFileInfo::exists(folder));

    job.source = {source("kept.txt", 10), FileAttachmentSourceDisposition::Preserve};
    job.expectedSize = 10;
    EXPECT_TRUE(FileAttachmentImport::copyIntoStorage(job));
    EXPECT_EQ(QFileInfo(job.destinationPath).size(), 10);
    EXPECT_TRUE(QFile::exists(job.source.path));
}

TEST_F(FileIntakeTest, ALargePDFIsShrunkOnlyWhenTheUserAgrees)
{
    // A PDF over its limit that cannot be read as one: offered, then reported unshrinkable.
    const QString broken = source("scan.pdf", 25'000'001);
    std::optional<QString> asked;
    note.view->attachmentIntake().askToShrinkPDF = [&](const QString &name, qint64,
                                                       std::function<void(bool)> answer) {
        asked = name;
        answer(false);
    };
    ASSERT_TRUE(drop({broken}));
    EXPECT_EQ(asked, "scan.pdf");
    EXPECT_TRUE(services->alerts.isEmpty()); // "Cancel" refuses without an alert
    EXPECT_TRUE(note.files().records().isEmpty());

    note.view->attachmentIntake().askToShrinkPDF = [](const QString &, qint64,
                                                      std::function<void(bool)> answer) {
        answer(true);
    };
    ASSERT_TRUE(drop({broken}));
    EXPECT_EQ(alertMessages(), QStringList{"Couldn't shrink scan.pdf"});
    EXPECT_TRUE(note.files().records().isEmpty());
    EXPECT_TRUE(storedFiles().isEmpty());
    expectNothingInFlight();
}

TEST_F(FileIntakeTest, ATemporaryPDFGoesWhetherTheQuestionIsCancelledOrNeverAnswered)
{
    std::function<void(bool)> pendingAnswer;
    note.view->attachmentIntake().askToShrinkPDF = [&](const QString &, qint64,
                                                       std::function<void(bool)> answer) {
        pendingAnswer = std::move(answer);
    };
    const auto stageArchivedPDF = [&] {
        const QString folder =
            services->largeTemporaryRoot().createFolder("mirvo-folder-archive").value();
        const FileAttachmentSource pdf{writeFileIntakeSource(folder + u"/scan.pdf", 25'000'001),
                                       FileAttachmentSourceDisposition::RemoveAfterStaging};
        EXPECT_TRUE(note.view->attachmentIntake().stageFileAttachments(pdf, AttachmentPlacement()));
        EXPECT_EQ(note.view->attachmentIntake().inFlightFileImportCount, 1);
        EXPECT_TRUE(QFile::exists(pdf.path)); // kept while the question waits
    };

    stageArchivedPDF();
    std::exchange(pendingAnswer, {})(false);
    expectNothingInFlight();

    // The note closed with the question open: the question goes, and the source with it
    // (the count went with the view).
    stageArchivedPDF();
    pendingAnswer = {};
    EXPECT_EQ(fileIntakeEntries(services->largeTemporaryRoot().path()), QStringList());
    EXPECT_TRUE(services->alerts.isEmpty());
}

TEST_F(FileIntakeTest, AShrunkPDFIsStoredAndPlacedAsAChip)
{
    const QString path = services->folder() + u"/user/doc.pdf";
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QPdfWriter writer(path);
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, 500, 500), Qt::black);
    }
    auto job = std::make_shared<FileAttachmentJob>();
    job->source = {path, FileAttachmentSourceDisposition::Preserve};
    job->displayName = "doc.pdf";
    job->uniqueNameBase = "doc.pdf";
    job->fileExtension = "pdf";
    job->perFileLimit = 25'000'000;
    job->noteID = noteID;
    job->originatingView = note.view;
    job->services = services;
    job->temporaryRoot = services->largeTemporaryRoot();
    note.view->attachmentIntake().inFlightFileImportCount = 1;

    FileAttachmentImport::shrinkPDF(AttachmentIOQueue::shared(), job);
    settleFileIntake();

    ASSERT_EQ(note.files().records().size(), 1);
    const FloatingFileAttachment chip = note.files().records().first();
    EXPECT_EQ(chip.filename, "doc.pdf");
    EXPECT_EQ(chip.utTypeIdentifier, "com.adobe.pdf");
    EXPECT_EQ(QFileInfo(services->attachmentFilePath(chip.id, "pdf")).size(), chip.sizeBytes);
    EXPECT_LE(chip.sizeBytes, 5'000'000);
    EXPECT_TRUE(QFile::exists(path));
    expectNothingInFlight();
}

TEST_F(FileIntakeTest, PastingCopiedFilesAttachesThemAndADefaultContentEditorTakesNothing)
{
    QGuiApplication::clipboard()->setMimeData(fileIntakeURLs({source("pasted.txt")}));
    note.view->setFocus();
    QTest::keyClick(note.view, Qt::Key_V, Qt::ControlModifier);
    settleFileIntake();
    ASSERT_EQ(note.files().records().size(), 1);
    EXPECT_EQ(note.files().records().first().filename, "pasted.txt");
    EXPECT_TRUE(note.view->string().isEmpty());

    note.view->restrictDropsToImagesOnly = true;
    EXPECT_TRUE(drop({source("ignored.txt")}));
    EXPECT_EQ(note.files().records().size(), 1);
    expectNothingInFlight();

    // A link copied in a browser travels as a URL too, and stays text.
    auto *link = new QMimeData;
    link->setUrls({QUrl("https://example.com/")});
    link->setText("Example page");
    QGuiApplication::clipboard()->setMimeData(link);
    QTest::keyClick(note.view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(note.view->string(), "Example page");
}
