/*
 * Builds each word table on the first call as a function-local static and hands out references to
 * it, so they stay valid between calls. The unit words come from the reminder lexicon and are
 * sorted once.
 */
#include "model/smartcalc/WordTables.h"

#include "model/reminders/parser/ReminderLexicon.h"

#include <QtCore/QHash>
#include <algorithm>

namespace SmartCalc {

using namespace Qt::StringLiterals;

namespace {

QStringList longestFirst(QStringList words)
{
    // A caller trying the words in order meets a long word before a shorter one that begins it.
    // The stable sort keeps the lexicon's order among words of equal length.
    std::stable_sort(words.begin(), words.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return words;
}

} // namespace

const QSet<QString> &functionNames()
{
    // Lookups in the set are exact and case-sensitive, so «Sqrt» is not found.
    static const QSet<QString> names{
        u"sqrt"_s,  u"cbrt"_s,  u"abs"_s,  u"round"_s, u"floor"_s, u"ceil"_s, u"ceiling"_s,
        u"min"_s,   u"max"_s,   u"sum"_s,  u"avg"_s,   u"average"_s, u"mean"_s, u"pow"_s,
        u"log"_s,   u"log10"_s, u"log2"_s, u"exp"_s,   u"sin"_s,   u"cos"_s,  u"tan"_s};
    return names;
}

const QSet<QString> &shortCurrencyWords()
{
    static const QSet<QString> words{u"kr"_s, u"zł"_s, u"zl"_s, u"fr"_s};
    return words;
}

const QStringList &totalTimeWords(const QString &languageCode)
{
    static const QHash<QString, QStringList> phrases{
        {u"en"_s, {u"total time"_s}},   {u"de"_s, {u"gesamtzeit"_s}},
        {u"es"_s, {u"tiempo total"_s}}, {u"fr"_s, {u"temps total"_s}},
        {u"it"_s, {u"tempo totale"_s}}, {u"nl"_s, {u"totale tijd"_s}},
        {u"pl"_s, {u"łączny czas"_s}},  {u"pt"_s, {u"tempo total"_s}}};
    // The code must match exactly: «de» finds its phrase, «de_DE» gets the English one. The
    // English entry must stay in the table, since the fallback dereferences it without a check.
    const auto found = phrases.constFind(languageCode);
    return found != phrases.constEnd() ? found.value() : *phrases.constFind(u"en"_s);
}

// Every language of the reminder lexicon carries the same unit words.
const QStringList &hourWordsLongestFirst()
{
    static const QStringList words = longestFirst(ReminderLexicon::forLanguageCode(u"en"_s).hourWords);
    return words;
}

const QStringList &minuteWordsLongestFirst()
{
    static const QStringList words = longestFirst(ReminderLexicon::forLanguageCode(u"en"_s).minuteWords);
    return words;
}

} // namespace SmartCalc
