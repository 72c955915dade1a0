#pragma once

#include <QtCore/QStringList>

// The word lists of reminder suggestion detection, per two-letter language code; an unknown
// code has none. Built once, on first use.
namespace ReminderSuggestWords {

const QStringList &politePhrases(const QString &languageCode);
const QStringList &dontForgetPhrases(const QString &languageCode);
const QStringList &negationPhrases(const QString &languageCode);
const QStringList &pastReminderForms(const QString &languageCode);
const QStringList &nonTimeContextWords(const QString &languageCode);
// The one-word requests that may stand alone for a reminder without a time ("ricordami").
const QStringList &singleWordIntents();

} // namespace ReminderSuggestWords
