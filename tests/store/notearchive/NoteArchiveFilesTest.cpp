/*
 * Follows a note archive from planned file names to a finished text file with its folder of
 * attachments, and on to its later recognition and pruning. Planning collects sidecar jobs,
 * running them fills a staging folder, and assembly moves the files and the text to their final
 * places, removing them again if the text cannot be written. Recognition depends on the kind of
 * file, its extension and its opening line. Pruning removes old archives with their folders. The
 * tests use real temporary folders, with links and a pipe where the kind of file matters.
 */
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"
#include "store/notearchive/ArchiveAssembly.h"
#include "store/notearchive/ArchiveFolder.h"
#include "store/notearchive/ArchiveSidecarFiles.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <string>
#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unistd.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates missing parent folders first, so a path such as "Archive old_files/a.png" needs no
    // preparation. The file is closed on return, so its bytes are on disk for the next step.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void setModificationTime(const QString &path, const QDateTime &time)
{
    // The first entry is the access time and the second the modification time, both in whole
    // seconds. lutimes changes a link itself rather than its target.
    const struct timeval times[2] = {{time.toSecsSinceEpoch(), 0}, {time.toSecsSinceEpoch(), 0}};
    ASSERT_EQ(::lutimes(QFile::encodeName(path).constData(), times), 0);
}

TextAttachment picture(const QString &name)
{
    TextAttachment attachment;
    attachment.kind = AttachmentKind::Image;
    attachment.fileName = name;
    attachment.contents = QByteArray("png bytes");
    return attachment;
}

// A run named `baseName` staged in `staging`, placing into `archives`.
ArchiveRunRequest stagedRequest(const QString &archives, const QString &staging,
                                const QString &baseName)
{
    ArchiveRunRequest request;
    request.baseName = baseName;
    request.stagingRoot = staging;
    // The files folder has the same name in both places, so it can be moved from staging
    // unchanged. For "Archive x" the final pair is "Archive x_files" and "Archive x.txt", side by
    // side.
    request.stagingFilesFolder = staging + u'/' + baseName + QStringLiteral("_files");
    request.finalFilesFolder = archives + u'/' + baseName + QStringLiteral("_files");
    request.finalTextFile = archives + u'/' + baseName + QStringLiteral(".txt");
    return request;
}

} // namespace

TEST(NoteArchivePlanTest, NamesAreUniqueAcrossTheArchiveWhateverTheirCase)
{
    AttributedText text;
    text.appendAttachment(picture(QStringLiteral("Photo.PNG")), {});
    text.appendAttachment(picture(QStringLiteral("photo.png")), {});
    NoteRecord note;
    note.floatingCodeBlocks.emplaceBack();
    note.floatingCodeBlocks.last().code = QStringLiteral("print('hi')");
    note.floatingCodeBlocks.last().language = QStringLiteral("python");
    note.floatingFileAttachments.emplaceBack();
    note.floatingFileAttachments.last().filename = QStringLiteral("   ");

    ArchiveSidecarJobs run;
    const ArchiveSidecarPlan plan = planArchiveSidecars(note, text, QStringLiteral("/stored"), run);
    ASSERT_EQ(plan.inlineImages.size(), 2);
    // The two names differ only in case and would be one file on a case-insensitive volume. The
    // second keeps its own spelling and takes a number before its extension.
    EXPECT_EQ(plan.inlineImages[0].name, u"Photo.PNG");
    EXPECT_EQ(plan.inlineImages[1].name, u"photo (2).png");
    EXPECT_EQ(plan.floatingCodeBlocks.value(0).name, u"floating-code-1.py");
    // A file name of nothing but spaces counts as missing and gets a general name.
    EXPECT_EQ(plan.floatingFiles.value(0).name, u"attachment");
    // The plan refers to its work by index into the shared job list, so the two have to be kept
    // together.
    const auto *copy = std::get_if<ArchiveSidecarJob::CopyFile>(
        &run.jobs.at(plan.floatingFiles.value(0).jobIndex).payload);
    ASSERT_TRUE(copy);
    // No extension was set on this attachment, so its stored file is looked up as .dat, under the
    // upper-case ID without braces.
    EXPECT_EQ(copy->source, QStringLiteral("/stored/%1.dat")
                                .arg(note.floatingFileAttachments.last().id.toString(
                                    QUuid::WithoutBraces).toUpper()));
}

TEST(NoteArchivePlanTest, CodeWithoutAUtf8FormIsAMissRatherThanAMangledFile)
{
    NoteRecord note;
    note.floatingCodeBlocks.emplaceBack();
    // A high surrogate with no partner is not a valid character and cannot be encoded as UTF-8. No
    // job is made for it, and it is counted as a plan failure instead.
    note.floatingCodeBlocks.last().code = QString(QChar(0xD800));
    ArchiveSidecarJobs run;
    const ArchiveSidecarPlan plan = planArchiveSidecars(note, std::nullopt, QString(), run);
    EXPECT_TRUE(run.jobs.isEmpty());
    EXPECT_EQ(plan.planFailures, 1);
}

// The header writes the moment as the user's locale writes a long date and a short time.
TEST(NoteArchiveNamesTest, TheHeaderDateIsTheLocalesLongDateAndShortTime)
{
    const QDateTime time(QDate(2026, 1, 5), QTime(15, 4, 5));
    UErrorCode status = U_ZERO_ERROR;
    // ICU takes the time style before the date style. The null locale and time zone select the
    // defaults, which the header has to follow as well.
    UDateFormat *format = udat_open(UDAT_SHORT, UDAT_LONG, nullptr, nullptr, -1, nullptr, 0, &status);
    ASSERT_TRUE(U_SUCCESS(status));
    UChar buffer[256];
    const int32_t length = udat_format(format, UDate(time.toMSecsSinceEpoch()), buffer,
                                       int32_t(std::size(buffer)), nullptr, &status);
    udat_close(format);
    ASSERT_TRUE(U_SUCCESS(status));
    EXPECT_EQ(ArchiveFolder::headerDate(time),
              QString(reinterpret_cast<const QChar *>(buffer), length));
    // Copied into a string before the change, because the returned pointer belongs to ICU. The
    // default locale is shared by the process and has to be restored for later tests.
    const std::string userLocale = uloc_getDefault();
    uloc_setDefault("en_US", &status);
    // Only the date is compared, since the wording and spacing that join it to the time depend on
    // ICU's locale data.
    EXPECT_TRUE(ArchiveFolder::headerDate(time).startsWith(u"January 5, 2026"));
    uloc_setDefault(userLocale.c_str(), &status);
}

TEST(NoteArchiveNamesTest, TheStampTakesTheNextFreeNumber)
{
    QTemporaryDir folder;
    const QDateTime time(QDate(2026, 1, 5), QTime(15, 4, 5));
    const QString stamp = ArchiveFolder::stamp(time);
    // 15:04:05 appears on a twelve-hour clock as 3.04.05 PM, with dots in place of the colons.
    EXPECT_EQ(QStringLiteral("Archive ") + stamp, u"Archive 2026-01-05 at 3.04.05 PM");

    QSet<QString> inProgress;
    const QString first = ArchiveFolder::freeBaseName(folder.path(), stamp, inProgress);
    EXPECT_EQ(first, u"Archive 2026-01-05 at 3.04.05 PM");
    inProgress.insert(first);
    EXPECT_EQ(ArchiveFolder::freeBaseName(folder.path(), stamp, inProgress),
              u"Archive 2026-01-05 at 3.04.05 PM (2)")
        << "a run in the same second that has written nothing yet";

    // The set passed below is empty, so it is the folder on disk alone that makes the name taken,
    // although no text file with that name exists.
    ASSERT_TRUE(QDir(folder.path()).mkdir(first + QStringLiteral("_files")));
    EXPECT_EQ(ArchiveFolder::freeBaseName(folder.path(), stamp, {}),
              u"Archive 2026-01-05 at 3.04.05 PM (2)")
        << "a leftover files folder without its text";
}

TEST(NoteArchiveRecognitionTest, OnlyARegularTextFileOpeningWithTheHeaderLineIsAnArchive)
{
    QTemporaryDir folder;
    // The header must be the first bytes of the file and end in LF or CRLF: a byte order mark
    // ahead of it or a missing line end rules the file out. The extension is matched whatever its
    // case.
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool archive;
    } cases[] = {
        {"crlf.TXT", "Mirvo Archive v1\r\nNote ID: x", true},
        {"lf.txt", "Mirvo Archive v1\nMirvo Archive: now", true},
        {"bare.txt", "Mirvo Archive v1", false},
        {"bom.txt", "\xEF\xBB\xBFMirvo Archive v1\n", false},
        {"newer.txt", "Mirvo Archive v2\n", false},
        {"empty.txt", "", false},
        {"other.md", "Mirvo Archive v1\n", false},
    };
    for (const auto &entry : cases) {
        const QString path = folder.filePath(QString::fromLatin1(entry.name));
        ASSERT_TRUE(writeFile(path, entry.bytes));
        EXPECT_EQ(ArchiveFolder::isArchiveFile(path), entry.archive) << entry.name;
    }
    EXPECT_FALSE(ArchiveFolder::isArchiveFile(folder.filePath(QStringLiteral("gone.txt"))));
}

TEST(NoteArchiveRecognitionTest, APipeIsNoArchiveAndIsAnsweredAtOnce)
{
    QTemporaryDir folder;
    // The name looks like an archive's, so only the kind of file can rule it out.
    const QString pipe = folder.filePath(QStringLiteral("Archive pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // No writer ever opens it: a blocking open would never return.
    EXPECT_FALSE(ArchiveFolder::isArchiveFile(pipe));
    // With zero days to keep and a clock one year ahead, a real archive would be old enough to go.
    // A count of 0 shows that the pipe was passed over, and the return shows that pruning did not
    // block on it either.
    EXPECT_EQ(ArchiveFolder::pruneArchives(0, folder.path(), QDateTime::currentDateTime().addYears(1)), 0);
}

TEST(NoteArchivePruneTest, OldArchivesGoWithTheirFilesAndALinkedFilesFolderIsOnlyUnlinked)
{
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QString kept = elsewhere.filePath(QStringLiteral("keep.pdf"));
    ASSERT_TRUE(writeFile(kept, "not ours"));
    const QDateTime created = QDateTime::currentDateTime();
    // Creation times cannot be set back: the prune's "now" moves forward instead.
    const QDateTime now = created.addDays(31).addSecs(60);
    const QByteArray header("Mirvo Archive v1\nrest");
    const QDir dir(folder.path());

    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("Archive old.txt")), header));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("Archive old_files/a.png")), "png"));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("Archive recent.txt")), header));
    // This file was created 31 days before now but modified only one day before. Its later date is
    // inside the 30-day limit, so it stays.
    setModificationTime(dir.filePath(QStringLiteral("Archive recent.txt")), now.addDays(-1));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("Archive linked.txt")), header));
    ASSERT_TRUE(QFile::link(elsewhere.path(), dir.filePath(QStringLiteral("Archive linked_files"))));
    // As old as the pruned archives, but it does not open with the header, so age alone must not
    // remove it.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("notes.txt")), "Shopping\n"));

    // The two are "Archive old" and "Archive linked"; their files folders are not counted
    // separately.
    EXPECT_EQ(ArchiveFolder::pruneArchives(30, folder.path(), now), 2);
    EXPECT_FALSE(dir.exists(QStringLiteral("Archive old.txt")));
    EXPECT_FALSE(dir.exists(QStringLiteral("Archive old_files")));
    EXPECT_TRUE(dir.exists(QStringLiteral("Archive recent.txt"))) << "the later date counts";
    // Asks about the link itself, since a plain existence check follows the link and would also
    // say no for one left dangling.
    EXPECT_FALSE(QFileInfo(dir.filePath(QStringLiteral("Archive linked_files"))).isSymLink());
    EXPECT_TRUE(QFile::exists(kept)) << "the link's target is left alone";
    EXPECT_TRUE(dir.exists(QStringLiteral("notes.txt")));
    EXPECT_EQ(ArchiveFolder::pruneArchives(30, dir.filePath(QStringLiteral("none")), now), 0);
}

TEST(NoteArchiveAssemblyTest, AMissingStoredFileIsCountedAndTheRestIsPlaced)
{
    QTemporaryDir data;
    const QString stored = data.filePath(QStringLiteral("Attachments"));
    NoteRecord note;
    note.id = QUuid::createUuid();
    note.title = QStringLiteral("Trip");
    note.text = QStringLiteral("Pack the bags.");
    // Two attachments are set up, but only the first gets a stored file below, so the second one's
    // copy must fail.
    note.floatingFileAttachments.emplaceBack();
    note.floatingFileAttachments.last().id = QUuid::createUuid();
    note.floatingFileAttachments.last().filename = QStringLiteral("Itinerary.pdf");
    note.floatingFileAttachments.last().fileExtension = QStringLiteral("pdf");
    note.floatingFileAttachments.emplaceBack();
    note.floatingFileAttachments.last().id = QUuid::createUuid();
    note.floatingFileAttachments.last().filename = QStringLiteral("Gone.pdf");
    ASSERT_TRUE(writeFile(stored + u'/' +
                              note.floatingFileAttachments.first().id.toString(QUuid::WithoutBraces)
                                  .toUpper() + QStringLiteral(".pdf"),
                          "%PDF"));

    const QString archives = data.filePath(QStringLiteral("Archives"));
    const auto staging = ArchiveFolder::createStagingRoot(archives);
    ASSERT_TRUE(staging);
    ArchiveRunRequest request = stagedRequest(archives, *staging, QStringLiteral("Archive x"));
    request.headerDate = QStringLiteral("January 5, 2026 at 3:04 PM");
    ArchiveSidecarJobs run;
    // Planning appends to run, so the jobs are copied into the request only afterwards; copied
    // earlier, the list would lack what the plan's indexes point to.
    request.entries.append({note, std::nullopt, planArchiveSidecars(note, std::nullopt, stored, run)});
    request.jobs = run.jobs;

    // The jobs run first, as an argument of the call, and fill the staging folder. Assembly then
    // uses their results to decide what the text may list.
    const ArchiveOutcome outcome = assembleAndWriteArchive(
        request, runArchiveSidecarJobs(request.jobs, request.stagingFilesFolder));
    EXPECT_TRUE(outcome.textWritten);
    EXPECT_EQ(outcome.missingAttachments, 1);
    EXPECT_TRUE(QFile::exists(archives + QStringLiteral("/Archive x_files/Itinerary.pdf")));
    EXPECT_TRUE(ArchiveFolder::isArchiveFile(request.finalTextFile));
    EXPECT_FALSE(QFile::exists(*staging));
    QFile written(request.finalTextFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(text.startsWith(u"Mirvo Archive v1\nNote ID: " +
                                note.id.toString(QUuid::WithoutBraces).toUpper() +
                                u"\nMirvo Archive: January 5, 2026 at 3:04 PM\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"\nTitle: Trip\n\nPack the bags.\n")) << text.toStdString();
    // The ending holds the heading and a single entry, so the missing Gone.pdf is not listed as
    // saved. There is no line break after the last entry.
    EXPECT_TRUE(text.endsWith(u"\nAttachments saved to: ./Archive x_files/\n"
                              u"  \u2022 Itinerary.pdf: floating file attachment"))
        << text.toStdString();
}

TEST(NoteArchiveAssemblyTest, ATextThatCannotBeWrittenTakesItsFilesBackOut)
{
    QTemporaryDir data;
    const QString archives = data.filePath(QStringLiteral("Archives"));
    const auto staging = ArchiveFolder::createStagingRoot(archives);
    ASSERT_TRUE(staging);
    const ArchiveRunRequest request = [&] {
        ArchiveRunRequest made = stagedRequest(archives, *staging, QStringLiteral("Archive y"));
        // A single job with its contents in memory, which needs no stored file, so the failure
        // below comes from placing the text.
        made.jobs = {{QStringLiteral("a.txt"), QByteArray("a")}};
        return made;
    }();
    // A folder where the text belongs cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(request.finalTextFile + QStringLiteral("/inside")));

    const ArchiveOutcome outcome = assembleAndWriteArchive(
        request, runArchiveSidecarJobs(request.jobs, request.stagingFilesFolder));
    EXPECT_FALSE(outcome.textWritten);
    EXPECT_FALSE(outcome.error.isEmpty());
    // A files folder left without its text would keep the name taken, as the stamp test above
    // shows, so both it and the staging folder have to be gone.
    EXPECT_FALSE(QFile::exists(request.finalFilesFolder));
    EXPECT_FALSE(QFile::exists(*staging));
}

TEST(NoteArchiveFolderTest, LeftoverStagingFoldersGoAndArchivesStay)
{
    QTemporaryDir folder;
    const auto staging = ArchiveFolder::createStagingRoot(folder.path());
    ASSERT_TRUE(staging);
    // In Qt's permission flags 0x0070 is the group and 0x0007 everyone else, so the mask leaves
    // the owner's bits out of the check.
    EXPECT_EQ(QFileInfo(*staging).permissions().toInt() & 0x0077, 0) << "closed to others";
    ASSERT_TRUE(writeFile(*staging + QStringLiteral("/Archive z_files/a.png"), "png"));
    ASSERT_TRUE(writeFile(folder.filePath(QStringLiteral("Archive z.txt")), "Mirvo Archive v1\n"));
    // Counts staging folders, not what they hold: the one here goes with its nested picture and
    // counts as 1.
    EXPECT_EQ(ArchiveFolder::removeStagingLeftovers(folder.path()), 1);
    EXPECT_FALSE(QFile::exists(*staging));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("Archive z.txt"))));
}
