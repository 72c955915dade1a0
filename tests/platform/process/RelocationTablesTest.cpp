/*
 * Checks that releasing the resident pages of the tables RelocationTables reports really takes
 * them out of this process, and that reading them afterwards gives the same bytes. The test
 * checksums every table first, which also brings its pages in, then releases them, and counts
 * present pages before it reads any table again.
 */
#include "platform/process/RelocationTables.h"

#include <QtCore/QFile>
#include <cstring>
#include <gtest/gtest.h>
#include <numeric>
#include <unistd.h>

namespace {

// How many of the span's pages this process has mapped in, from the present bit of each page's
// entry in the kernel's page map.
std::size_t presentPages(std::span<const std::byte> span)
{
    const auto pageSize = std::size_t(sysconf(_SC_PAGESIZE));
    QFile pageMap(QStringLiteral("/proc/self/pagemap"));
    // The page map holds one 8-byte entry per page, so with 4096-byte pages a table at 0x7000
    // starts at entry 7, byte 56. A failed open or seek counts as no pages, which the comparison
    // before the release would show as a mismatch.
    if (!pageMap.open(QIODevice::ReadOnly) ||
        !pageMap.seek(qint64(reinterpret_cast<std::uintptr_t>(span.data()) / pageSize * 8)))
        return 0;
    const QByteArray entries = pageMap.read(qint64(span.size() / pageSize * 8));
    std::size_t present = 0;
    for (qsizetype at = 0; at + 8 <= entries.size(); at += 8) {
        quint64 entry = 0;
        std::memcpy(&entry, entries.constData() + at, sizeof entry);
        present += (entry >> 63) & 1;
    }
    return present;
}

std::uint64_t checksum(std::span<const std::byte> span)
{
    return std::accumulate(span.begin(), span.end(), std::uint64_t(0),
                           [](std::uint64_t sum, std::byte value) {
                               // Multiplying before each addition makes the order of the bytes
                               // count: 1, 2 gives 33 while 2, 1 gives 63. The unsigned sum wraps
                               // on overflow, which is harmless here.
                               return sum * 31 + std::to_integer<std::uint64_t>(value);
                           });
}

} // namespace

TEST(RelocationTablesTest, ReleasedPagesLeaveTheProcessAndReadBackUnchanged)
{
    const QList<std::span<const std::byte>> tables = RelocationTables::pages();
    // This program and the Qt libraries it links have tables of many pages.
    ASSERT_GE(tables.size(), 2);
    const auto pageSize = std::size_t(sysconf(_SC_PAGESIZE));
    std::size_t bytes = 0;
    QList<std::uint64_t> before;
    for (const std::span<const std::byte> &table : tables) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(table.data()) % pageSize, 0U);
        EXPECT_EQ(table.size() % pageSize, 0U);
        bytes += table.size();
        before.append(checksum(table));
        // The checksum has just read every byte, so each page must be present; counting before it
        // could find fewer.
        EXPECT_EQ(presentPages(table), table.size() / pageSize);
    }

    EXPECT_EQ(RelocationTables::releaseResidentPages(), bytes);
    // This loop must end before the next one starts, because a checksum maps the pages it reads in
    // again.
    for (qsizetype i = 0; i < tables.size(); ++i)
        EXPECT_EQ(presentPages(tables.at(i)), 0U) << "table " << i;
    for (qsizetype i = 0; i < tables.size(); ++i)
        EXPECT_EQ(checksum(tables.at(i)), before.at(i)) << "table " << i;
}
