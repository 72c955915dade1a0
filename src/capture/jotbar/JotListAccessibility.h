#pragma once

class QString;
class QWidget;

// A jot bar list read by a screen reader as its highlighted row: the row's label becomes the
// list's name, announced when it changes, and the hint says what choosing a row does.
namespace JotListAccessibility {

void describeHighlightedRow(QWidget &list, const QString &label, const QString &hint);

} // namespace JotListAccessibility
