/*
 * Counts characters with Qt's grapheme boundary finder, so a letter with its combining accent is
 * one step and a cut does not split it. Positions going in and out are UTF-16 indexes.
 */
#include "model/previews/PreviewGraphemes.h"

#include "model/previews/NotePreviewPair.h"

#include <QtCore/QTextBoundaryFinder>

namespace PreviewGraphemes {

qsizetype offsetIndex(QStringView text, qsizetype index, qsizetype n)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    // An index outside the text is pulled to the nearer end before the walk starts.
    finder.setPosition(std::clamp<qsizetype>(index, 0, text.size()));
    qsizetype position = finder.position();
    for (; n > 0 && position < text.size(); --n)
        position = finder.toNextBoundary();
    for (; n < 0 && position > 0; ++n)
        position = finder.toPreviousBoundary();
    return position < 0 ? (n > 0 ? text.size() : 0) : position;
}

qsizetype cutIndex(QStringView text, qsizetype limit)
{
    // No text of at most `limit` UTF-16 units has more than `limit` characters.
    if (text.size() <= limit)
        return -1;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype position = 0;
    // Reaching the end within `limit` steps means nothing is left to cut: "e" plus a combining
    // accent with limit 1 is two units long, but its first boundary is the end, so the result is
    // -1. For "abcd" with limit 3 it is 3. A limit of 0 on non-empty text gives 0.
    for (qsizetype count = 0; count < limit; ++count) {
        position = finder.toNextBoundary();
        if (position < 0 || position >= text.size())
            return -1;
    }
    return position;
}

QString truncated(const QString &text, qsizetype limit)
{
    const qsizetype cut = cutIndex(text, limit);
    return cut < 0 ? text : text.first(cut) + NotePreviewFormat::ellipsis;
}

} // namespace PreviewGraphemes
