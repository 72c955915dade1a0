/*
 * Brings text to its searchable form and cuts text into words. `normalized` folds the whole text
 * first, then sends every resulting character through one local appender that decides where a
 * single space belongs. ASCII goes straight to it, while each run beyond ASCII is lowered under
 * the current locale on the way.
 */
#include "model/values/text/SearchNormalization.h"

#include "model/values/text/TextFolding.h"

#include <QtCore/QLocale>

namespace SearchNormalization {

QString normalized(QStringView text)
{
    const QString folded = TextFolding::foldedCaseDiacriticsAndWidth(text);
    const QLocale locale;
    QString result;
    result.reserve(folded.size());
    bool spacePending = false;
    // Hyphens and whitespace end a word; words are joined by one space.
    const auto append = [&](QChar c) {
        if (c.isSpace() || c == u'-') {
            // The space is only remembered here and written before the next kept character, so
            // none leads or trails: " -a- b" gives "a b".
            spacePending = !result.isEmpty();
            return;
        }
        if (spacePending)
            result += u' ';
        spacePending = false;
        result += c;
    };
    for (qsizetype start = 0; start < folded.size();) {
        if (folded[start].unicode() < 0x80) {
            // Folded ASCII is lower case in every locale already.
            append(folded[start++]);
            continue;
        }
        qsizetype end = start + 1;
        while (end < folded.size() && folded[end].unicode() >= 0x80)
            ++end;
        for (const QChar c : locale.toLower(folded.sliced(start, end - start)))
            append(c);
        start = end;
    }
    return result;
}

QStringList words(QStringView text)
{
    QStringList pieces;
    qsizetype start = -1;
    // Runs one step past the last character, so that the end counts as a break and closes the
    // final piece.
    for (qsizetype index = 0; index <= text.size(); ++index) {
        const bool atBreak = index == text.size() || text[index].isSpace();
        if (atBreak && start >= 0) {
            pieces.append(text.sliced(start, index - start).toString());
            start = -1;
        } else if (!atBreak && start < 0) {
            start = index;
        }
    }
    return pieces;
}

} // namespace SearchNormalization
