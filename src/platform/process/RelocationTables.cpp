#include "platform/process/RelocationTables.h"

#include <cstdint>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace RelocationTables {
namespace {

struct Table
{
    std::uintptr_t address = 0;
    std::size_t size = 0;
};

// Whether [address, address + size) lies in a loaded segment of `object` that is not writable.
bool inReadOnlySegment(const dl_phdr_info &object, std::uintptr_t address, std::size_t size)
{
    for (ElfW(Half) i = 0; i < object.dlpi_phnum; ++i) {
        const ElfW(Phdr) &segment = object.dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) || segment.p_filesz == 0)
            continue;
        const std::uintptr_t start = object.dlpi_addr + segment.p_vaddr;
        if (address >= start && address + size <= start + segment.p_filesz)
            return true;
    }
    return false;
}

// The table of relocations with addends, the only kind x86-64 and AArch64 use for data. The
// loader adjusts the dynamic section's addresses by the load address where that section is
// writable, so the entry may hold either; the segments tell which.
Table relocationsOf(const dl_phdr_info &object)
{
    const ElfW(Dyn) *dynamic = nullptr;
    for (ElfW(Half) i = 0; i < object.dlpi_phnum; ++i) {
        if (object.dlpi_phdr[i].p_type == PT_DYNAMIC)
            dynamic =
                reinterpret_cast<const ElfW(Dyn) *>(object.dlpi_addr + object.dlpi_phdr[i].p_vaddr);
    }
    if (!dynamic)
        return {};
    std::uintptr_t entry = 0;
    std::size_t size = 0;
    for (const ElfW(Dyn) *tag = dynamic; tag->d_tag != DT_NULL; ++tag) {
        if (tag->d_tag == DT_RELA)
            entry = tag->d_un.d_ptr;
        else if (tag->d_tag == DT_RELASZ)
            size = tag->d_un.d_val;
    }
    if (entry == 0 || size == 0)
        return {};
    for (const std::uintptr_t address : {entry, object.dlpi_addr + entry}) {
        if (inReadOnlySegment(object, address, size))
            return {address, size};
    }
    return {};
}

// Only the pages the table fills wholly: its first and last may hold what is still read.
std::span<const std::byte> wholePages(const Table &table)
{
    const auto pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = (table.address + pageSize - 1) & ~(pageSize - 1);
    const std::uintptr_t end = (table.address + table.size) & ~(pageSize - 1);
    if (end <= start)
        return {};
    return {reinterpret_cast<const std::byte *>(start), std::size_t(end - start)};
}

// Calls `visit` with each object's table pages, the loader's lock held throughout: no object
// is unloaded, and nothing else mapped in its place, while it is looked at.
template<typename Visit> void forEachTable(Visit &visit)
{
    dl_iterate_phdr(
        [](dl_phdr_info *object, std::size_t, void *visitor) {
            const std::span<const std::byte> span = wholePages(relocationsOf(*object));
            if (!span.empty())
                (*static_cast<Visit *>(visitor))(span);
            return 0;
        },
        &visit);
}

} // namespace

QList<std::span<const std::byte>> pages()
{
    QList<std::span<const std::byte>> found;
    auto collect = [&found](std::span<const std::byte> span) {
        found.append(span);
    };
    forEachTable(collect);
    return found;
}

std::size_t releaseResidentPages()
{
    std::size_t released = 0;
    // A private mapping of a file, never written: a dropped page reads back from the file.
    auto release = [&released](std::span<const std::byte> span) {
        if (madvise(const_cast<std::byte *>(span.data()), span.size(), MADV_DONTNEED) == 0)
            released += span.size();
    };
    forEachTable(release);
    return released;
}

} // namespace RelocationTables
