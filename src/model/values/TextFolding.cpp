/*
 * Reduces text to a form without differences of case and accent, so that searches can ignore them.
 * Both folds decompose the text, drop marks and fold case, with a shortcut for ASCII; one
 * lower-cases by a locale, the other folds case without one and also merges compatibility forms.
 */
#include "model/values/TextFolding.h"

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

    // Form D splits "é" into "e" and U+0301, which the loop then drops.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (const char32_t c : decomposed.toUcs4()) {
        if (QChar::category(c) == QChar::Mark_NonSpacing)
            continue;
        stripped.append(QStringView(QChar::fromUcs4(c)));
    }
    // Recomposing joins what form D split but the loop kept, such as Hangul syllables.
    return locale.toLower(stripped.normalized(QString::NormalizationForm_C));
}

QString foldedCaseDiacriticsAndWidth(QStringView text)
{
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return text.toString().toCaseFolded();

    // Form KD also turns a full-width "Ａ" into "A". The result is not recomposed, so compare it
    // only with text folded the same way.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (const char32_t c : decomposed.toUcs4()) {
        if (!QChar::isMark(c))
            stripped.append(QStringView(QChar::fromUcs4(c)));
    }
    return stripped.toCaseFolded();
}

bool containsIgnoringCaseAndDiacritics(QStringView text, QStringView query,
                                       const QLocale &locale)
{
    return foldedCaseAndDiacritics(text, locale).contains(foldedCaseAndDiacritics(query, locale));
}

} // namespace TextFolding
