#pragma once

#include <QtCore/QList>

class MirvoTextView;
class QWidget;

// What assistive technology finds on a note's text, besides the text itself: the shown child
// widgets of the text area, then every floating object that is neither hidden nor fully
// transparent, once each. The text area's interface lists the inline items after them, in text
// order.
namespace TextViewAccessibility {

QList<QWidget *> accessibilityChildren(const MirvoTextView &view);
// The factory that gives every text view's text area that interface; installed once.
void installAccessibleFactory();

} // namespace TextViewAccessibility
