/*
 * Reuses one window across calls and brings it to the front.
 */
#include "settings/window/PreferencesWindowOpener.h"

#include "model/values/Logging.h"
#include "settings/window/PreferencesWindow.h"

#include <QtCore/QPointer>

QWidget &PreferencesWindowOpener::open(PreferencesServices &services)
{
    // One window for the program's life; closing only hides it.
    static QPointer<PreferencesWindow> window;
    // The window holds its services by reference, so different services need a new window; the
    // delete nulls the QPointer.
    if (window && &window->services() != &services)
        delete window;
    if (!window) {
        window = new PreferencesWindow(services);
        qCInfo(lcWindows) << "preferences window made";
    }
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}
