#pragma once

#include <QtCore/QString>
#include <expected>

enum class InstanceLockError {
    HeldByAnotherProcess, // another descriptor holds the lock: a copy is running
    Unavailable,          // the folder or the file could not be opened at all
};

// An exclusive advisory lock on the instance lock file, held as long as this object lives.
// The kernel drops it when the process ends for any reason, so a stale file never blocks.
class SingleInstanceLock
{
public:
    // Kept beside the data folder, not in it: the data export packs that folder and the import
    // swaps it while the lock is held.
    static constexpr auto fileName = "zbr.Mirvo.instance.lock";

    // Creates the folder when missing; the file is created empty (0600) and never written.
    static std::expected<SingleInstanceLock, InstanceLockError>
    acquire(const QString &lockFilePath);

    SingleInstanceLock(SingleInstanceLock &&other) noexcept;
    SingleInstanceLock &operator=(SingleInstanceLock &&other) noexcept;
    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;
    ~SingleInstanceLock();

    // Gives the lock up early (before starting a new copy after a data import).
    void release();

private:
    explicit SingleInstanceLock(int fileDescriptor) : m_fileDescriptor(fileDescriptor) {}

    int m_fileDescriptor = -1;
};
