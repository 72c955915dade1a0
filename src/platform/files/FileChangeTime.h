#pragma once

#include <QtCore/QString>
#include <optional>

// When a directory entry was made or last changed, on the kernel's own clock for file times.
// The change time cannot be set back by anyone (unlike the modification time a copy or an
// unpacked archive carries over), so an entry whose change time lies before a moment read
// with `now()` existed, unchanged, before that moment.
namespace FileChangeTime {

// Nanoseconds since the epoch on the clock the kernel stamps files with.
using Stamp = qint64;

Stamp now();
// The first reading past now: whatever was changed until this call is stamped before it.
Stamp afterNow();
// The entry itself, not what a link names; none when it cannot be read.
std::optional<Stamp> of(const QString &path);

} // namespace FileChangeTime
