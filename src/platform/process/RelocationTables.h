#pragma once

#include <QtCore/QList>
#include <cstddef>
#include <span>

// The tables the dynamic loader reads once, as it relocates the program and each library it
// loads, and never again: their pages stay resident, near a megabyte for the program alone and
// as much again for Qt, until the system is told they are not needed. Main thread or any.
namespace RelocationTables {

// The whole pages of the relocation tables of the program and of every library loaded so far,
// each in a mapping of its file that nothing writes to.
QList<std::span<const std::byte>> pages();

// Lets the system take back the resident pages of those tables: a page read again later is
// read back from its file. Returns the bytes let go.
std::size_t releaseResidentPages();

} // namespace RelocationTables
