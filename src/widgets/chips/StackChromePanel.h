#pragma once

#include "widgets/opacity/FadedWindow.h"

#include <QtWidgets/QWidget>

class QRegion;

// The base of a stack's own chrome windows (bar, action rail, strips, title editor, glow,
// ghost): borderless, translucent tool windows that never take focus and show without
// activating. Hanging off a member window, they never hold back the ordering of the stack's
// windows as a foreign child would. Without a compositor a subclass orders out a panel faded to
// `fadedOutAlpha` or less (FadedWindow) and keeps the window to what it draws.
class StackChromePanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr double fadedOutAlpha = FadedWindow::fadedOutAlpha;

    explicit StackChromePanel(QWidget *parent = nullptr);

    // Presses pass through to the windows below; the native window carries the flag, so the
    // window system knows it too.
    void setIgnoresMouseEvents(bool ignores);
    bool ignoresMouseEvents() const;

protected:
    void keepToShape(const QRegion &visibleShape);
    void keepToShape(const QRegion &visibleShape, const QRegion &blendedShape);
};
