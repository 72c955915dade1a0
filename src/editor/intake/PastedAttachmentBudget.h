#pragma once

#include <QtCore/QtGlobal>

// The note's attachment budget as a paste of several files proceeds: how many file attachments
// it holds and how many bytes, each file counted once it is stored.
class PastedAttachmentBudget
{
public:
    PastedAttachmentBudget(int fileCount, qint64 noteBytes)
        : m_fileCount(fileCount), m_noteBytes(noteBytes)
    {}

    int fileCount() const { return m_fileCount; }
    qint64 noteBytes() const { return m_noteBytes; }

    bool hasRoomForAnotherFile() const;
    // A file of `size` bytes is not empty, within its own limit and within the note's room;
    // a note whose total is already out of range takes nothing.
    bool admits(qint64 size, qint64 limit) const;
    void take(qint64 size, bool isFileAttachment);

private:
    int m_fileCount;
    qint64 m_noteBytes;
};
