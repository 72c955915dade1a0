#pragma once

#include "model/smartcalc/live/LiveCalcAction.h"
#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QList>
#include <optional>

class AttributedText;

// Calculations typed or pasted with their right result («12 * 3 = 36», «cost = a * 2 → 20»)
// become live results, so later passes keep them current. Lines that already hold a live
// result are left to the refresh pass. Reads the text only.
namespace SmartCalc {

QList<LiveCalcAction> adoptionActions(const AttributedText &storage);
// A labelled calculation whose text after "→" is exactly what it gives now.
std::optional<LiveCalcAction> stampArrowLine(const QString &line, qsizetype lineLocation,
                                             const Environment &definitions);

} // namespace SmartCalc
