#pragma once

#include "editor/formatting/RunUniformity.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QtGlobal>
#include <functional>

class QTextCharFormat;
class QTextDocument;

// What the selection's context menu shows: the check state of its formatting items and the
// tick of its opacity entries, read from the selected runs.
namespace SelectionMenuStates {

enum class ToggleState { off, on, mixed };

// Walks the runs of each range in order with one accumulator. A range is skipped once the
// answer is mixed, when it is empty, or when it reaches past the end of the text.
template<class Value>
RunUniformity<Value> walk(const QTextDocument &document, const QList<TextRange> &ranges,
                          const std::function<Value(const QTextCharFormat &)> &runValue);

// The run values of the menu's items. None fails: a run without the attribute gives false,
// and a run without a foreground colour an opacity of 100.
bool runIsBold(const QTextCharFormat &format);
bool runIsItalic(const QTextCharFormat &format);
bool runIsUnderlined(const QTextCharFormat &format);
bool runIsStruckThrough(const QTextCharFormat &format);
// The foreground's alpha in percent, truncated toward zero (0.749 gives 74).
qint64 runOpacityPercent(const QTextCharFormat &format);

// A toggle item's state: mixed also when no run was examined.
ToggleState toggleState(const RunUniformity<bool> &uniformity);
// The state of a toggle item over the ranges.
ToggleState toggleState(const QTextDocument &document, const QList<TextRange> &ranges,
                        bool (*runValue)(const QTextCharFormat &));
// Whether the opacity entry with this percentage is ticked: only when every run has it.
bool opacityTicked(const QTextDocument &document, const TextRange &selection, qint64 percent);

// The hit rule for a point and one rectangle enclosing selected text: the left and top edges
// are inside, the right and bottom edges outside, and an empty rectangle holds no point.
bool selectionRectHit(const QRectF &rect, const QPointF &point);

} // namespace SelectionMenuStates
