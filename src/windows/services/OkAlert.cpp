/*
 * Builds the one-button alert.
 */
#include "windows/services/OkAlert.h"

#include <QtCore/QCoreApplication>

AlertRequest okAlert(AlertRequest::Style style, const QString &message,
                     const QString &informativeText)
{
    AlertRequest alert;
    alert.style = style;
    alert.message = message;
    alert.informativeText = informativeText;
    alert.buttons = {QCoreApplication::translate("NoteWindowManager", "OK")};
    // The title is the key, so two alerts with one title but different sentences count as the
    // same.
    alert.key = message;
    return alert;
}
