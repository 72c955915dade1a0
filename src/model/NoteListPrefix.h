#pragma once

#include <QtCore/QString>
#include <optional>

// The list markers typed at the start of a note line: "◯ ", "◉ ", "☐ ", "☑ ", bullets and
// "1. " numbers, optionally indented by tabs.
namespace NoteListPrefix {

enum class Marker { openCircle, filledCircle, uncheckedBox, checkedBox, bullet, number };

struct Row
{
    int indent = 0;            // leading tabs
    Marker marker = Marker::bullet;
    qsizetype markerLength = 0; // code units of the marker with its following space, if any
    QString content;           // the line after the tabs and the marker
};

// Reads a line as a list row, or nothing when it is not one.
std::optional<Row> parseRow(QStringView line);

// The line without its list marker. Indented rows lose their tabs and their marker (a
// numbered row keeps its number); an unindented line starting with a marker character loses
// that character and one following space; every other line is returned unchanged.
QString strippingPrefix(const QString &line);

} // namespace NoteListPrefix
