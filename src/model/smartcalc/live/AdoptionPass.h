#pragma once

#include "model/smartcalc/live/LiveCalcAction.h"
#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QList>
#include <memory>
#include <optional>

class AttributedText;

// Calculations typed or pasted with their right result («12 * 3 = 36», «cost = a * 2 → 20»)
// become live results, so later passes keep them current. Lines that already hold a live
// result are left to the refresh pass. Reads the text only.
namespace SmartCalc {

// The same pass, remembering its last walk so that after an edit only the lines from the edit
// down are evaluated again, and only as far as the edit reaches.
class AdoptionPass
{
public:
    AdoptionPass();
    ~AdoptionPass();

    QList<LiveCalcAction> actions(const AttributedText &storage);

private:
    struct Lines;
    std::unique_ptr<Lines> m_lines;
};

QList<LiveCalcAction> adoptionActions(const AttributedText &storage);
// A labelled calculation whose text after "→" is exactly what it gives now.
std::optional<LiveCalcAction> stampArrowLine(const QString &line, qsizetype lineLocation,
                                             const Environment &definitions);

} // namespace SmartCalc
