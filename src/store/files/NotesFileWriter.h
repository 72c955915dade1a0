#pragma once

#include "store/files/PrimarySaveOutcome.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <functional>

struct NotesFileLocation
{
    QString notesPath;
    QString recoveryPath;
};

// Writes the notes file on the save queue. An interface so tests can fail or hold a write.
class NotesFileWriter
{
public:
    using Encoder = std::function<StoreResult<QByteArray>()>;

    virtual ~NotesFileWriter() = default;
    virtual PrimarySaveOutcome save(const Encoder &encode, const NotesFileLocation &location,
                                    bool skipRecoveryCopy) = 0;
};

// Refreshes the recovery copy from the current file, then writes the new bytes atomically.
// Any failure is retried once at once without the recovery copy, so a recovery copy that
// cannot be made never blocks the write; only the retry's error is reported.
class DiskNotesFileWriter final : public NotesFileWriter
{
public:
    PrimarySaveOutcome save(const Encoder &encode, const NotesFileLocation &location,
                            bool skipRecoveryCopy) override;
};
