#pragma once

#include <QtCore/QString>

// Text made safe to stand inside a line of Markdown: a backslash goes before every character a
// Markdown reader would take as inline syntax (backticks, emphasis marks, tags, entities, link
// brackets, backslashes before punctuation). Characters are user-perceived ones, so a mark
// followed by a combining accent is judged as one.
//
// atLineStart: the text begins a line, so the one mark that would open a block there ("# ",
// "> ", "- ", "+ ", "===", "1. ") is escaped too; otherwise those marks are left alone.
// preEscaped: the writer already escaped backslashes and emphasis marks, so a backslash pair
// is copied as it is and "*", "~" and "_" are never escaped again.
QString escapeMarkdownCharacters(QStringView text, bool atLineStart = false,
                                 bool preEscaped = false);
