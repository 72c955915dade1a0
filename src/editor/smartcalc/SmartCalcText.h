#pragma once

#include "model/smartcalc/live/LiveCalcValue.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <optional>

class AttributedText;
class MirvoTextView;

// What smart calc reads of a note's text view: the text with only its live-result marks (all
// the passes look at) and the live-result value at a character.
namespace SmartCalcText {

AttributedText liveCalcStorage(const MirvoTextView &view);
std::optional<SmartCalc::LiveCalcValue::Decoded> liveCalcAt(const MirvoTextView &view,
                                                           qsizetype index);

} // namespace SmartCalcText
