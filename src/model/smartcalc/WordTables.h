#pragma once

#include <QtCore/QSet>
#include <QtCore/QStringList>

// The engine's fixed word tables, built once: the function names accepted before "(", the short
// currency words, the total-of-times phrases per language and the duration unit words shared
// with the reminder parser, longest first.
namespace SmartCalc {

const QSet<QString> &functionNames();
const QSet<QString> &shortCurrencyWords();
// The phrases of a language code; the English ones for a language without its own.
const QStringList &totalTimeWords(const QString &languageCode);
const QStringList &hourWordsLongestFirst();
const QStringList &minuteWordsLongestFirst();

} // namespace SmartCalc
