/*
 * Splits a selection into its non-blank lines and tests whether they all are list rows of one
 * kind. Blank lines are dropped by selectedLines, so they do not spoil the answer of allLinesAre
 * when its result is passed on.
 */
#include "model/popover/InsertListSelection.h"

#include "model/richtext/NoteListPrefix.h"

#include <QtCore/QRegularExpression>
#include <algorithm>

namespace InsertListSelection {

QStringList selectedLines(const QString &selectedText)
{
    static const QRegularExpression lineEnd(QStringLiteral("[\\n\\x{2028}\\x{2029}]"));
    QStringList lines = selectedText.split(lineEnd);
    lines.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
    return lines;
}

bool allLinesAre(const QStringList &lines, Kind kind)
{
    using Type = NoteListPrefix::RowKind::Type;
    const Type wanted = kind == Kind::checklist ? Type::Checklist : Type::Bullet;
    // all_of is true for an empty range, so the emptiness test is what makes a blank selection
    // answer false.
    return !lines.isEmpty() && std::all_of(lines.begin(), lines.end(), [wanted](const QString &l) {
        const std::optional<NoteListPrefix::Row> row = NoteListPrefix::parseRow(l);
        return row && row->kind.type == wanted;
    });
}

} // namespace InsertListSelection
