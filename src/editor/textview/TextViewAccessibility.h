#pragma once

#include <QtCore/QList>

class MirvoTextView;
class QWidget;

// What assistive technology finds on a note's text, besides the text itself: the text view's
// accessibility children (its shown widgets and visible floating objects), then the inline items
// in text order.
namespace TextViewAccessibility {

// The factory that gives every text view's text area that interface; installed once.
void installAccessibleFactory();

} // namespace TextViewAccessibility
