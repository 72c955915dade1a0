#pragma once

#include <QtCore/QPoint>
#include <functional>

struct AlertRequest;
struct SavedStackError;
class QString;
class QWidget;

// Shows an alert of the stacks, with the program's icon, hung at `anchor` (Qt's global
// coordinates); returns at once and runs `answered` once it has gone.
void presentStackAlert(const AlertRequest &request, const QString &objectName, QPoint anchor,
                       std::function<void()> answered);
// The same with `accessory` (may be null) under the texts; `answered` gets the response
// (AnchoredAlert: the first button answers 1000).
void presentStackAlert(const AlertRequest &request, const QString &objectName, QPoint anchor,
                       QWidget *accessory, std::function<void(int response)> answered);
// Tells the user that a stack action failed: "Stack could not be updated", the error's
// sentence and "OK", hung at the pointer. Returns at once; the answer changes nothing.
void presentStackUpdateError(const SavedStackError &error);
