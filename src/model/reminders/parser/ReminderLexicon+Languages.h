#pragma once

#include <QtCore/QString>

struct ReminderLexicon;

// The word lists of one language, without its weekday names and memo.
namespace ReminderLexiconLanguages {

// "de", "es", "fr", "it", "nl", "pl", "pt"; any other code gives the English lists.
ReminderLexicon build(const QString &code);

} // namespace ReminderLexiconLanguages
