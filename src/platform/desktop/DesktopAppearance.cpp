/*
 * Calls the desktop dark when the application palette's window colour has a lightness below 128 on
 * Qt's 0 to 255 scale.
 */
#include "platform/desktop/DesktopAppearance.h"

#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

namespace DesktopAppearance {

bool isDark()
{
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

} // namespace DesktopAppearance
