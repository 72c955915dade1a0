#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

// The plain text that carries dragged notes between the library's panes: one note travels as
// its bare identifier, any other number as "notes:" followed by the identifiers joined by ",".
namespace LibraryDragPayload {

inline constexpr QLatin1StringView listPrefix{"notes:"};
// A dropped text longer than this (in UTF-16 units) is no payload of ours and is not read.
inline constexpr qsizetype maximumTextLength = 1024 * 1024;
// A drop yields at most this many identifiers; the rest are ignored.
inline constexpr qsizetype maximumNoteCount = 10'000;

} // namespace LibraryDragPayload

QString makeLibraryDragPayload(const QList<QUuid> &noteIds);
// The identifiers in the text, in order and with repeats; malformed pieces are skipped and text
// that is no payload gives none.
QList<QUuid> parseLibraryDragPayload(QStringView text);
// Every text of one drop read in turn, the identifiers joined in order.
QList<QUuid> parseLibraryDragPayloads(const QStringList &texts);
