/*
 * Merges a language's words with the English ones and answers lookups from the result. A locale is
 * reduced to a language code, sharedForLocale finds or builds that code's lexicon, and the lookups
 * read it without changing it. Functions that take a normalizedName compare it as given, so the
 * caller must have normalised it already.
 */
#include "model/smartcalc/LanguageLexicon.h"

#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/Environment.h"
#include "model/smartcalc/LanguageLexicon+Tables.h"
#include "model/smartcalc/LocaleCache.h"
#include "model/smartcalc/WordTables.h"

#include <QtCore/QLocale>
#include <mutex>

namespace SmartCalc {

namespace {

const LanguageLexicon &englishBase()
{
    static LanguageLexicon base;
    static std::once_flag once;
    std::call_once(once, [] { base = LexiconTables::english(); });
    return base;
}

// Inserting replaces an equal key, so a language's own meaning wins over the English one.
template<class Map> void storeAll(Map &into, const Map &from)
{
    for (auto it = from.constBegin(); it != from.constEnd(); ++it)
        into.insert(it.key(), it.value());
}

LanguageLexicon buildLexicon(const QString &code)
{
    LanguageLexicon lexicon = englishBase();
    const LanguageLexicon extra = LexiconTables::additions(code);
    storeAll(lexicon.operators, extra.operators);
    storeAll(lexicon.numbers, extra.numbers);
    storeAll(lexicon.functionAliases, extra.functionAliases);
    storeAll(lexicon.referenceAliases, extra.referenceAliases);
    // Sets are united rather than replaced, so a word that English also lists keeps its English
    // followers.
    for (auto it = extra.operatorFollowers.constBegin(); it != extra.operatorFollowers.constEnd();
         ++it)
        lexicon.operatorFollowers[it.key()].unite(it.value());
    lexicon.percentOfWords.unite(extra.percentOfWords);
    lexicon.totalKeywords.unite(extra.totalKeywords);

    // Rebuilt in a second hash because the keys change. Words that normalise alike must share a
    // value, since either may be stored last.
    QHash<QString, double> numbers;
    for (auto it = lexicon.numbers.constBegin(); it != lexicon.numbers.constEnd(); ++it)
        numbers.insert(normalize(it.key()), it.value());
    lexicon.numbers = numbers;
    for (const QString &keyword : std::as_const(lexicon.totalKeywords)) {
        QString spaced = normalize(keyword);
        spaced.replace(u'-', u' ');
        lexicon.normalizedTotalKeywords.insert(spaced);
        lexicon.collapsedTotalKeywords.insert(QString(spaced).remove(u' '));
    }
    return lexicon;
}

} // namespace

QString languageCode(const QLocale &locale)
{
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QStringLiteral("en");
    const QString code = QLocale::languageToCode(locale.language());
    return code.isEmpty() ? QStringLiteral("en") : code;
}

namespace {

std::shared_ptr<const LanguageLexicon> builtLexicon(const QLocale &, const QString &code)
{
    return std::make_shared<const LanguageLexicon>(buildLexicon(code));
}

} // namespace

// de_DE and de_CH share one entry, as the key is only the language. The shared pointer keeps a
// lexicon alive for its holder after the cache drops it.
std::shared_ptr<const LanguageLexicon> lexicon(const QLocale &locale)
{
    return sharedForLocale<LanguageLexicon, 16, languageCode, builtLexicon>(locale);
}

QString resolveFunctionAlias(const QString &word, const QLocale &locale)
{
    const QString name = normalize(word);
    return lexicon(locale)->functionAliases.value(name, name);
}

bool isPreviousResultReference(const QString &normalizedName, const QLocale &locale)
{
    // The default makes "ans" and "last" stand for themselves, so they need no alias.
    const QString target = lexicon(locale)->referenceAliases.value(normalizedName, normalizedName);
    return target == u"ans" || target == u"last";
}

std::optional<Value> lookupValue(const QString &normalizedName, const Environment &environment,
                                 const QLocale &locale)
{
    // A defined name comes first, so a variable called "result" hides the previous result.
    if (const Value *found = environment.find(normalizedName))
        return *found;
    if (isPreviousResultReference(normalizedName, locale)) {
        if (const Value *previous = environment.find(previousResultKey()))
            return *previous;
    }
    return std::nullopt;
}

bool isTotalLine(const QString &text)
{
    // The application's default locale decides the language, as the caller passes none.
    const QLocale locale;
    QString t = normalize(text);
    t.replace(u'-', u' ');
    // Spaces at both ends let a keyword match at the start or end of the line, yet only as whole
    // words: " subtotals " does not contain " subtotal ".
    const QString spaced = u' ' + t + u' ';
    for (const QString &keyword : std::as_const(lexicon(locale)->normalizedTotalKeywords))
        if (spaced.contains(u' ' + keyword + u' '))
            return true;
    for (const QString &phrase : totalTimeWords(languageCode(locale)))
        if (spaced.contains(u' ' + normalize(phrase) + u' '))
            return true;
    return false;
}

} // namespace SmartCalc
