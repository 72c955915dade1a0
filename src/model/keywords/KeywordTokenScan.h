#pragma once

#include "model/keywords/KeywordCharacters.h"

#include <QtCore/QString>

// The word tokens of the keyword rules without a list of strings: the build walks every
// paragraph of every note with it.
namespace KeywordTokenScan {

// Folded as a keyword id is, "’" read as "'".
QString folded(QStringView text);

inline bool isWordScalar(char32_t c)
{
    return c == U'+' || c == U'#' || KeywordCharacters::isLetterOrNumber(c);
}

inline bool isJoiner(char32_t c)
{
    return c == U'.' || c == U'\'' || c == U'_';
}

// Calls `visit(QStringView token)` for each token of `folded`, in order. A joiner stays in a
// token only right after a word scalar; a token's end joiners are trimmed.
template<class Visit> void forEachToken(QStringView folded, Visit &&visit)
{
    qsizetype start = -1;
    bool afterWordScalar = false;
    const auto finish = [&](qsizetype end) {
        if (start >= 0) {
            while (end > start && isJoiner(folded[end - 1].unicode()))
                --end;
            if (end > start)
                visit(folded.sliced(start, end - start));
        }
        start = -1;
        afterWordScalar = false;
    };
    KeywordCharacters::forEachScalar(folded, [&](char32_t c, qsizetype offset) {
        if (isWordScalar(c)) {
            if (start < 0)
                start = offset;
            afterWordScalar = true;
        } else if (isJoiner(c) && afterWordScalar) {
            afterWordScalar = false;
        } else {
            finish(offset);
        }
    });
    finish(folded.size());
}

} // namespace KeywordTokenScan
