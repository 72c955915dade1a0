#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// What the insert grid's list buttons read from the note's selection.
namespace InsertListSelection {

enum class Kind { checklist, bullet };

// The selection's lines that hold more than white space; none for an empty selection. Line
// feeds and the paragraph and line separators of a text cursor's selection all end a line.
QStringList selectedLines(const QString &selectedText);
// Whether there is a line and every line is a row of that kind.
bool allLinesAre(const QStringList &lines, Kind kind);

} // namespace InsertListSelection
