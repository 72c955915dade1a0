#pragma once

#include "model/smartcalc/live/LiveCalcAction.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <memory>

class AttributedText;

// After a text change, what must happen to each live result: walking the lines from the top,
// every run is evaluated with the definitions of the lines above (per locale it is read in),
// compared with its text, and refreshed, let go or taken out; a result whose arithmetic broke
// blocks the names and the "ans" that depend on it. Changes nothing itself.
namespace SmartCalc {

struct LocaleEvaluationContext;

// The same pass, remembering its last walk so that after an edit only the lines from the edit
// down are evaluated again, and only as far as the edit reaches.
class LiveCalcActionPass
{
public:
    LiveCalcActionPass();
    ~LiveCalcActionPass();

    QList<LiveCalcAction> actions(const AttributedText &storage);

private:
    struct Lines;
    std::unique_ptr<Lines> m_lines;
};

QList<LiveCalcAction> liveCalcActions(const AttributedText &storage);
// The line in every locale of the context; the identifiers in which it gave a value.
QSet<QString> advanceEnvironments(const QString &line, LocaleEvaluationContext &context);
// A digit at index, or a decimal or grouping mark followed by one inside the line.
bool isDigitAt(const QString &text, qsizetype index, const TextRange &line);

} // namespace SmartCalc
