#pragma once

#include "model/values/Geometry.h"

#include "widgets/bubbles/DesktopFloatPanel.h"

class QScreen;
struct Rgb;
class Scheduler;
class SpringRevealHintView;
class VirtualDesktops;

// The window of one reveal pill: borderless, click-through (the owner's pointer poll detects
// hovering), never activated, above floating windows and on every desktop, translucent, cut to
// the pill's shape where no compositor runs. It sizes and places itself for a reveal zone and
// hands its view the pill's orientation, scale, length and centre. Showing and hiding are the
// owner's: the Spring's and the fan bubble's hover reveals keep one panel per reveal spot.
// Main thread.
class SpringRevealHintPanel final : public DesktopFloatPanel
{
    Q_OBJECT

public:
    // Tests lend their own scheduler and desktops; by default the application's.
    SpringRevealHintPanel();
    SpringRevealHintPanel(Scheduler &scheduler, VirtualDesktops &desktops);

    SpringRevealHintView &hintView() const { return *m_hintView; }

    // Frame in the design's screen space.
    Rect frame() const;
    double alpha() const { return windowOpacity(); }
    // A panel faded to a hundredth or less is ordered out too: without a compositor the
    // opacity alone would leave it in full view.
    void setAlpha(double alpha);
    void orderFront();
    void orderOut();

    // Sizes, orients and places the panel for the zone (design screen space); a zone that is not
    // finite changes nothing.
    void placePill(const Rect &zone);
    // The colour itself when `exact`, else the colour toned for the chrome's light or dark look.
    void applyAccent(const Rgb &color, bool exact, bool dark);

    // The pill scale that suits the display: from its points and physical size, 1 when the
    // display cannot be told.
    static double screenPillScale(const QScreen &screen);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setFrame(const Rect &frame);
    void updateMask();

    SpringRevealHintView *m_hintView;
};
