#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QString>

// Lines of plain note text, split at "\n"; a line's range includes its line break.
namespace TextLines {

// The line holding index (index may be the text's length).
inline TextRange lineRange(QStringView text, qsizetype index)
{
    index = std::clamp<qsizetype>(index, 0, text.size());
    qsizetype start = index;
    while (start > 0 && text[start - 1] != u'\n')
        --start;
    const qsizetype newline = text.indexOf(u'\n', index);
    const qsizetype end = newline < 0 ? text.size() : newline + 1;
    return TextRange{start, end - start};
}

// The line's text without its line break.
inline QStringView lineText(QStringView text, const TextRange &line)
{
    QStringView content = text.mid(line.location, line.length);
    if (content.endsWith(u'\n'))
        content.chop(1);
    return content;
}

} // namespace TextLines
