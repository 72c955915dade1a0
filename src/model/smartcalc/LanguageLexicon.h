#pragma once

#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <memory>
#include <optional>

class QLocale;

// The calculation words of one language on top of the English ones: operator words and the
// words that may follow them ("divided" "by"), percent-of words, number words, function
// aliases, previous-result words and total keywords, for en, de, es, fr, it, nl, pl and pt.
// Lexicons are cached (16) by language code; the lookups built on them sit beside.
namespace SmartCalc {

struct LanguageLexicon
{
    QHash<QString, Operator> operators;
    QHash<QString, QSet<QString>> operatorFollowers;
    QSet<QString> percentOfWords;
    QHash<QString, double> numbers; // keys normalised
    QHash<QString, QString> functionAliases;
    QHash<QString, QString> referenceAliases;
    QSet<QString> totalKeywords;
    QSet<QString> normalizedTotalKeywords;
    QSet<QString> collapsedTotalKeywords;
};

// The language of the locale ("de" for de_CH), "en" when it has none.
QString languageCode(const QLocale &locale);
std::shared_ptr<const LanguageLexicon> lexicon(const QLocale &locale);

// The normalised word, or the function its alias names.
QString resolveFunctionAlias(const QString &word, const QLocale &locale);
bool isPreviousResultReference(const QString &normalizedName, const QLocale &locale);
// A defined name, else the previous result for a reference word.
std::optional<Value> lookupValue(const QString &normalizedName, const Environment &environment,
                                 const QLocale &locale);
// Whether the line names a total ("total", "Sous-total", "grand total", "total time").
bool isTotalLine(const QString &text);

} // namespace SmartCalc
