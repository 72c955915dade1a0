#pragma once

#include "TestSupport.h"
#include "store/files/NotesFileWriter.h"

#include <QtCore/QSemaphore>
#include <atomic>

// Holds a write on the save queue until the test opens it.
class WriteGate
{
public:
    // Called on the save queue: tells the test the write started, then waits.
    void pass()
    {
        m_entered.release();
        m_open.acquire();
    }
    bool waitUntilEntered(int timeoutMs = 10000) { return m_entered.tryAcquire(1, timeoutMs); }
    void open(int writes = 1) { m_open.release(writes); }

private:
    QSemaphore m_entered;
    QSemaphore m_open;
};

// Writes to disk like the program, but a test can hold a write in flight or make every
// attempt fail, and count the writes that reached the disk.
class TestNotesWriter final : public NotesFileWriter
{
public:
    PrimarySaveOutcome save(const Encoder &encode, const NotesFileLocation &location,
                            bool skipRecoveryCopy) override
    {
        if (holdWrites)
            gate.pass();
        if (failWrites) {
            ++failedWrites;
            return {false, StoreError{StoreError::Code::WriteFailed, QStringLiteral("injected")}};
        }
        PrimarySaveOutcome outcome = disk.save(encode, location, skipRecoveryCopy);
        ++completedWrites;
        return outcome;
    }

    std::atomic<bool> holdWrites = false;
    std::atomic<bool> failWrites = false;
    std::atomic<int> completedWrites = 0;
    std::atomic<int> failedWrites = 0;
    WriteGate gate;
    DiskNotesFileWriter disk;
};
