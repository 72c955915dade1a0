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
// The first reading past a change's stamp. A change whose time was just read is stamped from
// the precise clock, up to a tick ahead of this one, so the clock is watched until it passes
// the stamp itself: a tick or two, a second at most for a clock set back since.
Stamp after(Stamp changed);
// The entry itself, not what a link names; none when it cannot be read.
std::optional<Stamp> of(const QString &path);

} // namespace FileChangeTime
