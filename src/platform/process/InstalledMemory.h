#pragma once

#include <QtCore/QString>
#include <cstdint>

// The memory fitted in the machine. The kernel's count of usable pages lacks what firmware and
// the kernel itself keep, so an 8 GiB machine would read as less than 8; the memory blocks the
// kernel lists under sysfs add up to what is installed.
namespace InstalledMemory {

// The sum of the memory blocks under `memoryFolder`; 0 when it lists none or is unreadable.
std::uint64_t bytesFromMemoryBlocks(const QString &memoryFolder);
// From the blocks of this machine, else from the usable pages.
std::uint64_t bytes();
double gibibytes();

} // namespace InstalledMemory
