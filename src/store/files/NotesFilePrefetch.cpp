#include "store/files/NotesFilePrefetch.h"

#include "model/note/record/NoteRecord.h"
#include "platform/files/FileVersion.h"
#include "store/files/StorePaths.h"

#include <QtCore/QThread>
#include <optional>
#include <thread>
#include <utility>

struct NotesFilePrefetch::Read
{
    QString path;
    NotesFile::ReadResult result;
    // The version the result was read from; none when the file changed during the read or
    // had no version to compare (missing), so the result is not used.
    std::optional<FileVersion> version;
    std::thread reader;
    bool taken = false;
};

NotesFilePrefetch::NotesFilePrefetch(const QString &dataFolder) : m_read(std::make_unique<Read>())
{
    if (dataFolder.isEmpty())
        return;
    m_read->path = StorePaths(dataFolder).notes;
    // Qt counts the first thread that touches it as its main thread: this one, before the
    // worker's file does, or the application would be made on a thread Qt thinks is another.
    QThread::currentThread();
    m_read->reader = std::thread([read = m_read.get()] {
        const std::optional<FileVersion> before = FileVersion::of(read->path);
        read->result = NotesFile::read(read->path);
        if (before && FileVersion::of(read->path) == before)
            read->version = before;
    });
}

NotesFilePrefetch::~NotesFilePrefetch()
{
    waitForRead();
}

void NotesFilePrefetch::waitForRead()
{
    if (m_read->reader.joinable())
        m_read->reader.join();
}

NotesFile::ReadResult NotesFilePrefetch::take(const QString &path)
{
    waitForRead();
    const bool usable = !m_read->taken && path == m_read->path && m_read->version &&
                        FileVersion::of(path) == m_read->version;
    m_read->taken = true;
    NotesFile::ReadResult prefetched = std::exchange(m_read->result, {});
    if (usable)
        return prefetched;
    return NotesFile::read(path);
}
