#pragma once

#include <QtCore/QString>

// The plain preview a library item shows of a body: every line trimmed, runs of blank lines
// shrunk to one, the ends trimmed and the text cut after 220 user-perceived characters, never
// inside one.
namespace LibraryPreviewText {

constexpr qsizetype maximumLength = 220;

QString of(QStringView body);

} // namespace LibraryPreviewText
