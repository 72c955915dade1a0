#pragma once

#include "store/files/NotesFile.h"

#include <QtCore/QString>
#include <memory>

// notes.json read and decoded on a thread of its own from the start of the program, so the
// parse overlaps the application's and the display's set-up. The store takes the result as it
// starts: a file that changed meanwhile, or while it was read, is read again then, so what the
// store gets is always what NotesFile::read would give at that moment.
class NotesFilePrefetch
{
public:
    // Reads the notes file of `dataFolder`; nothing for no folder.
    explicit NotesFilePrefetch(const QString &dataFolder);
    // Waits for the read, taken or not.
    ~NotesFilePrefetch();
    NotesFilePrefetch(const NotesFilePrefetch &) = delete;
    NotesFilePrefetch &operator=(const NotesFilePrefetch &) = delete;

    // Blocks until the read has ended; take waits for it too.
    void waitForRead();

    // NotesFile::read(path) as of now. The prefetched result goes to the first call for its
    // own path; any other call reads the file itself.
    NotesFile::ReadResult take(const QString &path);

private:
    struct Read;
    std::unique_ptr<Read> m_read;
};
