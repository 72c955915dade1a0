#pragma once

#include <QtCore/QString>

// Text made safe to stand inside a line of Markdown: a backslash goes before every character a
// Markdown reader would take as inline syntax (backticks, emphasis marks, tags, entities, link
// brackets, backslashes before punctuation). Marks that only count at the start of a line
// ("#", ">", "-", "1.") are left alone; whoever writes whole lines escapes those. Characters
// are user-perceived ones, so a mark followed by a combining accent is judged as one.
QString escapeMarkdownCharacters(QStringView text);
