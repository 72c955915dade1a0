#pragma once

#include <QtCore/QString>
#include <optional>

// A damaged file is moved aside in its folder rather than written over, so what it held can
// still be recovered by hand.
namespace FileQuarantine {

// Moves the file to "<path>.corrupt-<unix seconds>" (or the first free variant). Gives the new
// path, or nothing when there was no file or the move failed.
std::optional<QString> moveAside(const QString &path, qint64 unixSeconds);
// `candidate` when free; else "<candidate>-2" ... "<candidate>-1000"; else "<candidate>-<uuid>".
QString uniquePath(const QString &candidate);

} // namespace FileQuarantine
