#pragma once

#include "model/smartcalc/LanguageLexicon.h"

// The word tables as listed: the English base and each other language's additions.
namespace SmartCalc::LexiconTables {

LanguageLexicon english();
// Empty additions for a code without its own words.
LanguageLexicon additions(const QString &languageCode);

} // namespace SmartCalc::LexiconTables
