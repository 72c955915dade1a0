#pragma once

#include "platform/desktop/AlertRequest.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <functional>

class QMessageBox;
class QWidget;

// Alerts that hang where the user works: the top centre of the alert at a point (normally the
// pointer), kept 4 points inside the visible area of its screen, and window-modal to the note
// window under that point, so they go when that note closes or hides.
namespace AnchoredAlert {

// The first button answers 1000, the second 1001, the third 1002.
inline constexpr int firstButtonResponse = 1000;
// The host went away, or the alert was closed without a button.
inline constexpr int dismissedResponse = 0;

// A box with the request's style, texts and buttons in order (its key and `finished` are not
// used here); `accessory` (may be null) goes under the texts. It deletes itself once answered.
QMessageBox *make(const AlertRequest &request, QWidget *accessory = nullptr);
// Shows a box made by `make` and returns at once; `completion` gets the response after the box
// has gone. The host is `owner` when given, else our note window (or outermost window) under
// the point; without one the box is application-modal. When the box closes, the window that
// had the keyboard as it opened (else the host) has it again.
void begin(QMessageBox *box, QPoint point, QWidget *owner,
           std::function<void(int response)> completion);
// The same, waiting for the answer in a local event loop.
int run(QMessageBox *box, QPoint point, QWidget *owner);

// Top-left corner of an alert of this size: centred on the point, its top at it, then kept 4
// points inside the visible area (the right and bottom edges win when it is too small).
QPoint topLeftFor(QPoint point, QSize size, QRect visible);
// The window an alert at this point hangs on: the first `AlertHost` (a note window) up the chain
// of parents of our window under the point (or of `owner`), else the outermost one; none when
// not visible.
QWidget *hostAt(QPoint point, QWidget *owner);

} // namespace AnchoredAlert
