#pragma once

#include "model/smartcalc/Environment.h"
#include "model/smartcalc/Suggestion.h"

#include <QtCore/QList>
#include <memory>
#include <optional>
#include <stop_token>

// The note-wide pass, one line at a time from the top: each line's offer (a result, a stored
// definition result, or inside a run of calculations a hint on a definition that does not work
// yet), with the previous result and the definitions carried down. All in the current locale.
namespace SmartCalc {

struct SuggestionPassState
{
    Environment environment; // the previous result under previousResultKey()
    QList<Suggestion> suggestions;
    bool continuation = false; // the last non-blank line calculated or hinted

    bool operator==(const SuggestionPassState &) const = default;

    // As the state of an incremental pass: one environment, and the continuation beside it.
    void traceInto(NameTrace *trace) { environment.traceInto(trace, {}); }
    Environment &environmentIn(const QString &) { return environment; }
    bool carry() const { return continuation; }
    void setCarry(bool carried) { continuation = carried; }
};

void suggestionStep(const TextRange &lineRange, const QString &noteText, SuggestionPassState &state);

// The pass over a whole note, remembering its last walk so that after an edit only the lines
// from the edit down are evaluated again, and only as far as the edit reaches.
class SuggestionPass
{
public:
    SuggestionPass();
    ~SuggestionPass();

    // Once `stop` is requested the walk evaluates no more lines: its answer is incomplete, and
    // the next walk goes on from the line it reached.
    QList<Suggestion> suggestions(const QString &text, std::stop_token stop = {});

private:
    struct Lines;
    std::unique_ptr<Lines> m_lines;
};
// "finish formula" or "unknown value: " and the name, for a definition not working yet.
std::optional<QString> lineHint(const QString &line, const Environment &environment);

} // namespace SmartCalc
