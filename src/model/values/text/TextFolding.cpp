/*
 * Folds text so that searches ignore case and diacritics, and in one form character width as well.
 * Both folds decompose the text, drop marks and then change the case, with shorter paths for
 * ASCII. The containment tests fold text and query in the same way and then look for one in the
 * other.
 */
#include "model/values/text/TextFolding.h"

#include <QtCore/QLocale>
#include <algorithm>

namespace TextFolding {

QString foldedCaseAndDiacritics(QStringView text, const QLocale &locale)
{
    // Plain ASCII has nothing to decompose; most searched text is ASCII.
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        return locale.toLower(text.toString());

    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (const char32_t c : decomposed.toUcs4()) {
        // Only nonspacing marks go; spacing and enclosing marks stay, unlike in
        // `foldedBeyondAscii`, which drops all three kinds.
        if (QChar::category(c) == QChar::Mark_NonSpacing)
            continue;
        stripped.append(QStringView(QChar::fromUcs4(c)));
    }
    // Composing again joins what was decomposed but not stripped, such as Hangul syllables.
    return locale.toLower(stripped.normalized(QString::NormalizationForm_C));
}

namespace {

QString foldedBeyondAscii(QStringView text)
{
    // Compatibility decomposition turns a fullwidth "Ａ" into a plain "A"; the case folding at the
    // end then makes it "a", so it has to come last.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (const char32_t c : decomposed.toUcs4()) {
        if (!QChar::isMark(c))
            stripped.append(QStringView(QChar::fromUcs4(c)));
    }
    return stripped.toCaseFolded();
}

} // namespace

QString foldedCaseDiacriticsAndWidth(QStringView text)
{
    // Plain ASCII, most of what is searched, only needs its case folded: only the runs beyond
    // it are decomposed and stripped of their marks. Decomposition never reaches across runs.
    QString folded;
    folded.reserve(text.size());
    // Each turn takes the longest run on one side of U+0080. "Cafe" followed by U+0301 is two
    // runs: the first becomes "cafe", the second is only a mark and adds nothing.
    for (qsizetype start = 0; start < text.size();) {
        const bool ascii = text[start].unicode() < 0x80;
        qsizetype end = start + 1;
        while (end < text.size() && (text[end].unicode() < 0x80) == ascii)
            ++end;
        const QStringView run = text.sliced(start, end - start);
        if (ascii) {
            // An offset rather than a pointer, because appending the run may move the string's
            // storage.
            const qsizetype from = folded.size();
            folded += run;
            for (QChar *c = folded.data() + from, *last = folded.data() + folded.size(); c != last;
                 ++c) {
                if (*c >= u'A' && *c <= u'Z')
                    *c = QChar(c->unicode() + (u'a' - u'A'));
            }
        } else {
            folded += foldedBeyondAscii(run);
        }
        start = end;
    }
    return folded;
}

bool containsIgnoringCaseAndDiacritics(QStringView text, QStringView query, const QLocale &locale)
{
    return foldedCaseAndDiacritics(text, locale).contains(foldedCaseAndDiacritics(query, locale));
}

bool localizedStandardContains(QStringView text, QStringView query)
{
    // A query made only of marks folds to "" and is therefore found in every text.
    return foldedCaseDiacriticsAndWidth(text).contains(foldedCaseDiacriticsAndWidth(query));
}

} // namespace TextFolding
