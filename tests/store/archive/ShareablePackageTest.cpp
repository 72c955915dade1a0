/*
 * Writes shareable packages and reads them back, then feeds the reader damaged or hostile input.
 * writeShareablePackage takes a list of entries, a manifest, payloads keyed by identifier and a
 * target path; ShareablePackageReader opens either a zip or a plain folder and answers reads by
 * relative path and byte limit. Inputs the writer would not produce are built with libzip
 * directly, and some are then patched byte by byte. Every test works in its own temporary folder,
 * whose listing also shows whether a failed write left something behind.
 */
#include "ArchiveTestSupport.h"
#include "model/export/shareable/ShareableAttachmentPayload.h"
#include "model/values/Identifier.h"
#include "store/archive/ShareablePackageReader.h"
#include "store/archive/ShareablePackageWriter.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

namespace {

using Entry = ShareableNoteBundle::Entry;
using Kind = ShareableNoteBundle::Kind;
using Payloads = QHash<QUuid, ShareableAttachmentPayload>;
using Failure = ShareablePackageReader::Failure;

// Pads the number to twelve decimal digits in the last group, so uuid(1) ends in 000000000001 and
// the entry names in the tests can be written out by hand. The text is well formed for the small
// positive numbers used here, which is why the result is dereferenced unchecked.
QUuid uuid(int n)
{
    return *Identifier::parse(
        QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QChar(u'0')));
}

// A zip made with libzip itself, each entry given its name, its bytes and a tweak.
struct CraftedEntry
{
    const char *name;
    QByteArray bytes;
    // Runs once the entry has an index in the archive; an empty function leaves the entry as it
    // was added.
    std::function<void(zip_t *, zip_uint64_t)> tweak = {};
};

// ZIP_TRUNCATE drops whatever the path held before, so the archive has exactly the given entries.
// The result is true when libzip has written the whole file.
bool craftZip(const QString &path, const QList<CraftedEntry> &entries)
{
    int error = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const CraftedEntry &entry : entries) {
        // The last argument, 0, leaves the buffer with the caller, and libzip reads it as late as
        // zip_close. The bytes must therefore outlive the loop, which they do because the list is
        // held by reference for the whole call.
        zip_source_t *source =
            zip_source_buffer(archive, entry.bytes.constData(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name, source, 0);
        if (index < 0)
            return false;
        if (entry.tweak)
            entry.tweak(archive, zip_uint64_t(index));
    }
    // libzip puts off its work until the close, so a write error shows up here and not in the
    // loop.
    return zip_close(archive) == 0;
}

// An empty result means the package opened. This lets one EXPECT_EQ cover both the refusals and
// the control case.
std::optional<Failure> openFailure(const QString &path)
{
    auto reader = ShareablePackageReader::open(path);
    if (reader)
        return std::nullopt;
    return reader.error().failure;
}

class ShareablePackageTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return folder.filePath(name); }
    QStringList folderEntries() const
    {
        // Hidden entries count, so a temporary file with a dot name would be noticed. Without a
        // sort argument QDir sorts by name, ignoring case, and the expected lists follow that
        // order.
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
};

TEST_F(ShareablePackageTest, WritesAZipThatItsReaderReadsBack)
{
    const QByteArray picture(70'000, 'p');
    const QString movie = path(QStringLiteral("movie.mov"));
    ASSERT_TRUE(writeArchiveTestFile(movie, QByteArray(200'000, 'm')));
    ASSERT_TRUE(writeArchiveTestFile(path(QStringLiteral("empty")), {}));
    // The sizes must agree with the payloads below. The extension PNG is expected in lower case in
    // the package, and the empty one gives a name without a dot.
    const QList<Entry> entries{{uuid(1), QStringLiteral("PNG"), Kind::Image, picture.size()},
                               {uuid(2), QStringLiteral("mov"), Kind::Video, 200'000},
                               {uuid(3), QStringLiteral(""), Kind::File, 0}};
    // Covers bytes in memory, a file on disk and a file of zero bytes. The fourth payload has no
    // entry in the list above, so it must not reach the package.
    const Payloads payloads{
        {uuid(1), {QStringLiteral("PNG"), Kind::Image, picture}},
        {uuid(2),
         {QStringLiteral("mov"), Kind::Video, ShareableAttachmentPayload::File{movie, 200'000}}},
        {uuid(3),
         {QString(), Kind::File,
          ShareableAttachmentPayload::File{path(QStringLiteral("empty")), 0}}},
        {uuid(4), {QString(), Kind::File, QByteArray("not listed")}}};
    // 1,200 repetitive bytes, which deflate shrinks well.
    const QByteArray manifest = QByteArray(R"({"notes":[]})").repeated(100);
    const QString target = path(QStringLiteral("a.mirvonote"));

    ASSERT_TRUE(writeShareablePackage(entries, manifest, payloads, target));
    // The package and the two source files are all that is there: no temporary file stays beside
    // the target.
    EXPECT_EQ(folderEntries(), (QStringList{QStringLiteral("a.mirvonote"), QStringLiteral("empty"),
                                            QStringLiteral("movie.mov")}));

    auto reader = ShareablePackageReader::open(target);
    ASSERT_TRUE(reader);
    // The limit equals the size of the manifest, so content that just fits comes back whole.
    EXPECT_EQ(reader->read(QStringLiteral("manifest.json"), manifest.size()).value(), manifest);
    EXPECT_EQ(reader
                  ->read(QStringLiteral("attachments/00000000-0000-0000-0000-000000000001.png"),
                         25'000'000)
                  .value(),
              picture);
    QBuffer copied;
    copied.open(QIODevice::WriteOnly);
    EXPECT_EQ(reader
                  ->copy(QStringLiteral("attachments/00000000-0000-0000-0000-000000000002.mov"),
                         copied, 300'000'000)
                  .value(),
              200'000);
    EXPECT_EQ(copied.data(), QByteArray(200'000, 'm'));
    EXPECT_EQ(reader->read(QStringLiteral("attachments/00000000-0000-0000-0000-000000000003"), 10)
                  .value(),
              QByteArray());
    // The list of entries decides what is written, so the payload that was not listed is reported
    // as missing.
    EXPECT_EQ(reader->read(QStringLiteral("attachments/00000000-0000-0000-0000-000000000004"), 10)
                  .error()
                  .failure,
              Failure::Missing);

    // The manifest is deflated; attachments are stored as they are.
    int error = 0;
    // The compression methods are checked through libzip itself, independently of the reader under
    // test.
    zip_t *archive = zip_open(QFile::encodeName(target).constData(), ZIP_RDONLY, &error);
    ASSERT_TRUE(archive);
    zip_stat_t stat;
    zip_stat(archive, "manifest.json", 0, &stat);
    EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
    zip_stat(archive, "attachments/00000000-0000-0000-0000-000000000002.mov", 0, &stat);
    EXPECT_EQ(stat.comp_method, ZIP_CM_STORE);
    EXPECT_GE(zip_name_locate(archive, "attachments/", 0), 0);
    // The manifest, the entry for the attachments folder and three attachments make five.
    EXPECT_EQ(zip_get_num_entries(archive, 0), 5);
    // Closes the archive without writing anything back.
    zip_discard(archive);
}

TEST_F(ShareablePackageTest, ABundleWithoutEntriesHasAnEmptyAttachmentsFolder)
{
    const QString target = path(QStringLiteral("a.mirvonote"));
    ASSERT_TRUE(writeShareablePackage({}, "{}", {}, target));
    auto reader = ShareablePackageReader::open(target);
    ASSERT_TRUE(reader);
    // No attachment path implies the folder here, so the answer depends on the folder having its
    // own entry.
    EXPECT_TRUE(reader->hasFolder(QStringLiteral("attachments")));
    // The name is the beginning of a real folder name, so matching by bare prefix would wrongly
    // say yes.
    EXPECT_FALSE(reader->hasFolder(QStringLiteral("attach")));
}

TEST_F(ShareablePackageTest, AFailedWriteLeavesTheDestinationAndNothingBeside)
{
    const QString target = path(QStringLiteral("a.mirvonote"));
    const QString shrunk = path(QStringLiteral("shrunk.bin"));
    ASSERT_TRUE(writeArchiveTestFile(target, "the old package"));
    ASSERT_TRUE(writeArchiveTestFile(shrunk, QByteArray(10, 's')));
    // The link points to a file of ten bytes and its case below claims ten, so the size gives no
    // reason to refuse it; being a link does.
    ASSERT_TRUE(QFile::link(shrunk, path(QStringLiteral("link.bin"))));
    struct Case
    {
        const char *name;
        ShareableAttachmentPayload::Source source;
        qint64 entryBytes;
        QString error;
    };
    // Each case fails at a different point. The shrunk file opens but holds 10 bytes where 11 are
    // promised, which is reported as a failure to save; a source that is absent, missing or a link
    // is reported as a failure to open.
    const Case cases[] = {
        {"no payload", {}, 1, QStringLiteral("The file couldn’t be opened.")},
        {"a file that changed size", ShareableAttachmentPayload::File{shrunk, 11}, 11,
         QStringLiteral("The file couldn’t be saved.")},
        {"a missing file", ShareableAttachmentPayload::File{path(QStringLiteral("gone")), 1}, 1,
         QStringLiteral("The file couldn’t be opened.")},
        {"a link", ShareableAttachmentPayload::File{path(QStringLiteral("link.bin")), 10}, 10,
         QStringLiteral("The file couldn’t be opened.")},
    };
    for (const Case &testCase : cases) {
        Payloads payloads;
        // Comparing with a string_view compares the text and not the two pointers. The first case
        // leaves the map empty, so its entry finds no payload at all.
        if (testCase.name != std::string_view("no payload"))
            payloads.insert(uuid(1), {QStringLiteral("bin"), Kind::File, testCase.source});
        const auto written = writeShareablePackage(
            {{uuid(1), QStringLiteral("bin"), Kind::File, testCase.entryBytes}}, "{}", payloads,
            target);
        // Success is turned into an empty string, which no case expects, so a write that wrongly
        // succeeds fails here as well.
        EXPECT_EQ(written ? QString() : written.error(), testCase.error) << testCase.name;
        EXPECT_EQ(readArchiveTestFile(target), "the old package") << testCase.name;
        // The old package and the test's own two files are the whole folder after every failure,
        // so nothing carries over into the next case.
        EXPECT_EQ(folderEntries(),
                  (QStringList{QStringLiteral("a.mirvonote"), QStringLiteral("link.bin"),
                               QStringLiteral("shrunk.bin")}))
            << testCase.name;
    }
}

TEST_F(ShareablePackageTest, WritingOverAPackageReplacesItWhole)
{
    const QString target = path(QStringLiteral("a.mirvonote"));
    const Payloads payloads{{uuid(1), {QStringLiteral("txt"), Kind::File, QByteArray("one")}}};
    ASSERT_TRUE(writeShareablePackage({{uuid(1), QStringLiteral("txt"), Kind::File, 3}}, "{}",
                                      payloads, target));
    // The payload is still supplied but no longer listed. If the writer updated the old package
    // instead of replacing it, the attachment from the first write would still be found.
    ASSERT_TRUE(writeShareablePackage({}, "{}", payloads, target));
    auto reader = ShareablePackageReader::open(target);
    ASSERT_TRUE(reader);
    EXPECT_EQ(
        reader->read(QStringLiteral("attachments/00000000-0000-0000-0000-000000000001.txt"), 10)
            .error()
            .failure,
        Failure::Missing);
}

TEST_F(ShareablePackageTest, RegularFileSizeAnswersForRegularFilesOnly)
{
    const QString file = path(QStringLiteral("file"));
    ASSERT_TRUE(writeArchiveTestFile(file, "12345"));
    ASSERT_TRUE(QFile::link(file, path(QStringLiteral("link"))));
    EXPECT_EQ(regularFileSize(file), 5);
    // The link leads to a regular file, yet there is no size: the path itself is examined and the
    // link is not followed.
    EXPECT_EQ(regularFileSize(path(QStringLiteral("link"))), std::nullopt);
    EXPECT_EQ(regularFileSize(folder.path()), std::nullopt);
    EXPECT_EQ(regularFileSize(path(QStringLiteral("missing"))), std::nullopt);
}

TEST_F(ShareablePackageTest, ZipsWithLinksEncryptedOrRepeatedEntriesAreNoPackage)
{
    // Zip keeps the Unix mode in the upper 16 bits of the external attributes. With the link type
    // set there, the content of the entry, /etc/passwd below, is the target of the link.
    const auto asLink = [](zip_t *archive, zip_uint64_t index) {
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                         (S_IFLNK | 0777u) << 16);
    };
    const auto encrypted = [](zip_t *archive, zip_uint64_t index) {
        // ASSERT_EQ returns from the lambda alone, so on failure craftZip carries on while the
        // test is already marked as failed.
        ASSERT_EQ(zip_file_set_encryption(archive, index, ZIP_EM_AES_256, "secret"), 0);
    };
    const QString link = path(QStringLiteral("link.zip"));
    const QString locked = path(QStringLiteral("locked.zip"));
    const QString repeated = path(QStringLiteral("repeated.zip"));
    const QString plain = path(QStringLiteral("plain.zip"));
    ASSERT_TRUE(
        craftZip(link, {{"manifest.json", "{}"}, {"attachments/x", "/etc/passwd", asLink}}));
    ASSERT_TRUE(craftZip(locked, {{"manifest.json", "{}", encrypted}}));
    // Two names of one length, the second then renamed in place to the first.
    ASSERT_TRUE(craftZip(repeated, {{"manifest.json", "{}"}, {"manifesX.json", "{}"}}));
    // libzip refuses to add a name that is already present, so the repeat is made in the finished
    // file. Both names have 13 characters, which keeps the offsets and length fields right, and
    // the zip checksums cover contents and not names.
    QByteArray bytes = readArchiveTestFile(repeated).replace("manifesX.json", "manifest.json");
    ASSERT_TRUE(writeArchiveTestFile(repeated, bytes));
    ASSERT_TRUE(craftZip(plain, {{"manifest.json", "{}"}}));

    EXPECT_EQ(openFailure(link), Failure::NotAPackage);
    EXPECT_EQ(openFailure(locked), Failure::NotAPackage);
    EXPECT_EQ(openFailure(repeated), Failure::NotAPackage);
    EXPECT_EQ(openFailure(path(QStringLiteral("missing.zip"))), Failure::NotAPackage);
    ASSERT_TRUE(writeArchiveTestFile(path(QStringLiteral("text.zip")), "no zip"));
    EXPECT_EQ(openFailure(path(QStringLiteral("text.zip"))), Failure::NotAPackage);
    // The control: an untouched zip from the same helper opens, so the refusals above are due to
    // what was changed in each file.
    EXPECT_EQ(openFailure(plain), std::nullopt);
}

TEST_F(ShareablePackageTest, AZipUnderstatingItsSizeIsReadOnlyToTheLimitAndOne)
{
    const QString understated = path(QStringLiteral("understated.zip"));
    const QByteArray content(1 << 20, 'a');
    ASSERT_TRUE(craftZip(understated, {{"manifest.json", content}}));
    // Every size field that says 1 MiB (local header and central directory) now says 10 bytes.
    const QByteArray mebibyte("\x00\x00\x10\x00", 4);
    QByteArray bytes = readArchiveTestFile(understated);
    // Makes sure the patch finds both headers. With fewer matches the zip would still state its
    // true size somewhere and the test would prove less.
    ASSERT_GE(bytes.count(mebibyte), 2);
    ASSERT_TRUE(writeArchiveTestFile(understated,
                                     bytes.replace(mebibyte, QByteArray("\x0a\x00\x00\x00", 4))));

    auto reader = ShareablePackageReader::open(understated);
    ASSERT_TRUE(reader);
    const auto read = reader->read(QStringLiteral("manifest.json"), 1000);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    // The read stops one byte past the limit of 1,000. That extra byte tells the caller the
    // content is too long, without a megabyte being unpacked and without relying on the stated
    // size.
    EXPECT_EQ(read->size(), 1001);
}

TEST_F(ShareablePackageTest, FolderPackagesAreReadWithoutFollowingLinks)
{
    const QString package = path(QStringLiteral("b.mirvonote"));
    const QString outside = path(QStringLiteral("outside"));
    ASSERT_TRUE(
        writeArchiveTestFile(package + QStringLiteral("/manifest.json"), QByteArray(50, 'j')));
    ASSERT_TRUE(writeArchiveTestFile(outside + QStringLiteral("/secret"), "secret"));
    ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/attachments")));
    // One link stands in for a file and the next for a folder, so links are met both at the end
    // and in the middle of a path. The third makes the package itself a link.
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/secret"),
                            package + QStringLiteral("/attachments/a")));
    ASSERT_TRUE(QFile::link(outside, package + QStringLiteral("/linked")));
    ASSERT_TRUE(QFile::link(package, path(QStringLiteral("link.mirvonote"))));

    auto reader = ShareablePackageReader::open(package);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->read(QStringLiteral("manifest.json"), 50).value(), QByteArray(50, 'j'));
    // A limit of 9 returns 10 of the 50 bytes, the same rule of limit and one that zips follow.
    EXPECT_EQ(reader->read(QStringLiteral("manifest.json"), 9).value(), QByteArray(10, 'j'));
    EXPECT_TRUE(reader->hasFolder(QStringLiteral("attachments")));
    EXPECT_FALSE(reader->hasFolder(QStringLiteral("linked")));
    // A link is reported as making the package invalid, not as a missing file, although its target
    // exists and could be read.
    EXPECT_EQ(reader->read(QStringLiteral("attachments/a"), 10).error().failure,
              Failure::NotAPackage);
    EXPECT_EQ(reader->read(QStringLiteral("linked/secret"), 10).error().failure,
              Failure::NotAPackage);
    EXPECT_EQ(reader->read(QStringLiteral("attachments/none"), 10).error().failure,
              Failure::Missing);
    // Without the check this path would lead to a real file next to the package, so the refusal
    // cannot be mistaken for a file that is not there.
    EXPECT_EQ(reader->read(QStringLiteral("../outside/secret"), 10).error().failure,
              Failure::NotAPackage);
    // A folder asked for as a file exists but is not readable content, hence the same failure as
    // for links and not Missing.
    EXPECT_EQ(reader->read(QStringLiteral("attachments"), 10).error().failure,
              Failure::NotAPackage);
    // The target of this link was opened successfully above, so the link alone is the reason for
    // the refusal.
    EXPECT_EQ(openFailure(path(QStringLiteral("link.mirvonote"))), Failure::NotAPackage);
}

} // namespace
