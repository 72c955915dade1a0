#pragma once

#include <QtCore/QRect>

class QWindow;

// What the desktop's compositor offers note windows.
namespace DesktopCompositor {

// Whether windows with an alpha channel are blended over what lies behind them, as
// CompositorWatch last heard. Without it, translucent windows show black where they are clear:
// widgets/opacity/TranslucentWindow cuts them to their shape instead.
bool isActive();

// Asks the compositor to blur what lies behind the window (the blur-behind hint KWin reads):
// behind the area only (in the window's coordinates) when one is given, else behind all of it.
// Answers false where no such request can be made; harmless where it is ignored.
bool setBlurBehind(QWindow &window, bool enabled, const QRect &area = {});

} // namespace DesktopCompositor
