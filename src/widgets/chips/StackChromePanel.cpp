/*
 * Sets up a frameless, focusless tool window and hands its drawn region to TranslucentWindow,
 * which the constructor applies before keepToShape can look it up.
 */
#include "widgets/chips/StackChromePanel.h"

#include "widgets/opacity/TranslucentWindow.h"

#include <QtGui/QRegion>
#include <QtGui/QWindow>

StackChromePanel::StackChromePanel(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::NoDropShadowWindowHint)
{
    TranslucentWindow::apply(*this);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

void StackChromePanel::setIgnoresMouseEvents(bool ignores)
{
    if (ignores == ignoresMouseEvents())
        return;
    setAttribute(Qt::WA_TransparentForMouseEvents, ignores);
    // overrideWindowFlags records the flag without hiding the window, as setWindowFlags would, so
    // the native window has to be given the new flags separately.
    overrideWindowFlags(windowFlags().setFlag(Qt::WindowTransparentForInput, ignores));
    // Asking for the id forces the native window into being, since windowHandle() is null before
    // that.
    winId();
    if (QWindow *native = windowHandle())
        native->setFlags(windowFlags());
}

bool StackChromePanel::ignoresMouseEvents() const
{
    return windowFlags().testFlag(Qt::WindowTransparentForInput);
}

void StackChromePanel::keepToShape(const QRegion &visibleShape)
{
    TranslucentWindow::of(*this)->setShape({visibleShape, {}});
}

void StackChromePanel::keepToShape(const QRegion &visibleShape, const QRegion &blendedShape)
{
    TranslucentWindow::of(*this)->setShape({visibleShape, blendedShape});
}
