#pragma once

#include "model/values/Geometry.h"
#include "widgets/bubbles/DesktopFloatPanel.h"

// The base of the square windows that each carry one bubble view (a stack's or note's bubble,
// the fan's): placed by its lower-left corner in the design's screen space, kept exactly as
// given, the window following it to the pixel. Faded out, it is ordered out too and comes back
// once faded above it, unless ordered out meanwhile. Ordering it out also takes down the bubble
// tooltip its view owns. Main thread.
class DesktopBubblePanel : public DesktopFloatPanel
{
    Q_OBJECT

public:
    Point origin() const { return m_origin; }
    // An origin that is not finite changes nothing.
    void setOrigin(Point origin);
    Rect frame() const;
    double alpha() const { return windowOpacity(); }
    void setAlpha(double alpha);
    // Shown without activation, above its level's windows; and hidden again.
    void orderFront();
    void orderOut();

protected:
    // `side` points square.
    DesktopBubblePanel(VirtualDesktops &desktops, double side);
    // Lays `view`, a child of the panel, over the whole panel.
    void holdView(QWidget &view);

    // After the window followed a new origin.
    virtual void originChanged() {}
    // After the alpha crossed `fadedOutAlpha`, either way.
    virtual void fadedOutChanged() {}

private:
    QWidget *m_view = nullptr;
    double m_side;
    Point m_origin;
    bool m_fadedOut = false;
};
