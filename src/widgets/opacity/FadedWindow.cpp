/*
 * Sets a window's opacity and hides or shows the window around a threshold.
 */
#include "widgets/opacity/FadedWindow.h"

#include <QtWidgets/QWidget>

namespace FadedWindow {

bool setOpacity(QWidget &window, double opacity, bool &fadedOut)
{
    window.setWindowOpacity(opacity);
    if (opacity <= fadedOutAlpha) {
        // A window already hidden is not marked, so later opacity cannot show it.
        if (window.isVisible()) {
            fadedOut = true;
            window.hide();
        }
        return false;
    }
    if (!fadedOut)
        return false;
    fadedOut = false;
    window.show();
    return true;
}

} // namespace FadedWindow
