/*
 * Checks that the storage size of a note is measured once and then reused until its footprint
 * changes or the note is pruned. The fixture writes image files of chosen sizes into a temporary
 * folder and passes the cache a measuring callback that counts its own calls. Tests change a file
 * behind the cache's back, so an old total proves reuse and a new one proves a fresh measurement.
 */
#include "NoteRecordTestSupport.h"
#include "model/library/LibraryStorageSizeCache.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

using namespace NoteTesting;
using namespace Qt::StringLiterals;

namespace {

class LibraryStorageSizeCacheTest : public ::testing::Test
{
protected:
    QString path(const NoteStorage::SidecarRef &sidecar) const
    {
        return dir.filePath(sidecar.id.toString(QUuid::WithoutBraces) + u'.' +
                            sidecar.fileExtension);
    }

    // Opening for writing truncates, so a second call replaces the file. The file is closed on
    // return, which makes the full size visible to the measurement.
    void put(const QUuid &id, const QString &extension, qint64 size)
    {
        QFile file(path({id, extension}));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }

    // Measures the files in the folder, counting how often it is asked.
    qint64 bytes(const NoteRecord &note)
    {
        // The cache runs this callback only when it has no total for the footprint, so measured
        // counts the misses.
        return cache.storageBytes(note, [this](const NoteStorage::FootprintKey &key) {
            ++measured;
            qint64 total = key.inlineAndObjectBytes;
            for (const NoteStorage::SidecarRef &sidecar : key.sidecars)
                total += QFileInfo(path(sidecar)).size();
            return total;
        });
    }

    static NoteRecord noteWithImage(int n, int imageID)
    {
        NoteRecord note;
        note.id = uuid(n);
        FloatingImage image;
        image.id = uuid(imageID);
        image.fileExtension = u"png"_s;
        note.floatingImages.append(image);
        return note;
    }

    QTemporaryDir dir;
    LibraryStorageSizeCache cache;
    int measured = 0;
};

} // namespace

TEST_F(LibraryStorageSizeCacheTest, MeasuresAgainOnlyWhenTheFootprintChanges)
{
    put(uuid(10), u"png"_s, 300);
    put(uuid(11), u"png"_s, 50);
    NoteRecord note = noteWithImage(1, 10);
    EXPECT_EQ(bytes(note), 300);
    EXPECT_EQ(bytes(note), 300);
    EXPECT_EQ(measured, 1);

    // The same reference to a grown file keeps the total.
    put(uuid(10), u"png"_s, 900);
    EXPECT_EQ(bytes(note), 300);

    FloatingImage second;
    second.id = uuid(11);
    second.fileExtension = u"png"_s;
    note.floatingImages.append(second);
    // The second image changes the footprint, so both files are read again: 900 + 50. Only now
    // does the growth of the first file show.
    EXPECT_EQ(bytes(note), 950);
    EXPECT_EQ(measured, 2);
}

TEST_F(LibraryStorageSizeCacheTest, AMissingFileCountsNothing)
{
    // No file is written for image 12, and QFileInfo reports size 0 for a file that does not
    // exist.
    EXPECT_EQ(bytes(noteWithImage(1, 12)), 0);
}

TEST_F(LibraryStorageSizeCacheTest, PruningForgetsDeletedNotes)
{
    put(uuid(10), u"png"_s, 300);
    const NoteRecord kept = noteWithImage(1, 10), deleted = noteWithImage(2, 10);
    bytes(kept);
    bytes(deleted);
    put(uuid(10), u"png"_s, 700);

    // The argument names the notes to keep. Both notes use the same image, so 300 afterwards means
    // a remembered total and 700 a new measurement.
    cache.prune({kept.id});
    EXPECT_EQ(bytes(kept), 300);
    EXPECT_EQ(bytes(deleted), 700);
}
