#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

// The plain texts dropped on the library's Stacks pane. A dragged stack travels as "stacks:"
// followed by its identifier (several joined by ","); notes travel as the library's notes
// payload. Drops may come from any program, so reading is bounded: at most 1,000 pieces are
// looked at in all, and only 36-character identifiers count.
namespace StackDropPayload {

inline constexpr QLatin1StringView stackPrefix{"stacks:"};
inline constexpr qsizetype maximumPieceCount = 1000;

QString makeStackPayload(const QList<QUuid> &stackIDs);
// The stacks the texts name, in order without repeats; texts that are no stack payload add none.
QList<QUuid> parseStackIDs(const QStringList &texts);
// The notes the texts name ("notes:" lists or single identifiers), in order without repeats.
QList<QUuid> parseNoteIDs(const QStringList &texts);

} // namespace StackDropPayload
