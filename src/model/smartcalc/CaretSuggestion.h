#pragma once

#include "model/smartcalc/Suggestion.h"

#include <QtCore/QList>
#include <optional>

// The offer for the line at the caret when it reads «name = …»: the rest of a partly typed
// name, the next name after an operator, or on a total line the names in scope with their sum.
namespace SmartCalc {

class DefinitionRosterCache;

// `rosters` keeps what the text above the caret line defines for the next call.
std::optional<Suggestion> caretSuggestion(const QString &text, qsizetype caret,
                                          DefinitionRosterCache &rosters);
// The note-wide list with the caret line's offer added when that line has none yet.
QList<Suggestion> mergeCaretSuggestion(const QString &text, qsizetype caret,
                                       const QList<Suggestion> &suggestions,
                                       DefinitionRosterCache &rosters);

} // namespace SmartCalc
