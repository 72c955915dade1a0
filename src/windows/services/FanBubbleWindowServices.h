#pragma once

#include "model/fan/FanBubbleColor.h"

class FanBubblePanel;
struct Point;

// What the stacks' bubbles and the Spring ask of the fan bubble the window manager keeps
// (windows/fan/FanBubbleHost.h): its panel, its state, look and place, and the Full Picture's
// hold on it.
class FanBubbleWindowServices
{
public:
    virtual ~FanBubbleWindowServices() = default;

    // Its panel while it exists.
    virtual FanBubblePanel *fanBubblePanel() const = 0;
    // Brings the bubble into the state the preferences, the Spring and the Full Picture call
    // for; `force` shows it regardless.
    virtual void updateFanBubble(bool force) = 0;
    // Creates, places or removes the bubble's mirrors on the other displays.
    virtual void layoutFanBubble() = 0;
    // The bubble's colour: the pill colour chosen in the preferences, else its tint.
    virtual FanBubbleColor fanBubbleColor() = 0;
    // Stores the bubble's remembered origin, both coordinates in one change.
    virtual void storeFanBubbleOrigin(Point origin) = 0;
    // The preferences open at the Full Picture's tab.
    virtual void openFanPreferences() = 0;
    // The Spring's anchor: its display home follows its moves as the fan bubble's does, except
    // while the displays change.
    virtual void trackFanBubbleDisplayHome(FanBubblePanel &panel) = 0;
    // The Full Picture's collapse holding the fan bubble on screen (it then offers its remove
    // button in the Spring), and letting that hold go.
    virtual bool fanBubbleHeldByCollapse() const = 0;
    virtual void setFanBubbleHeldByCollapse(bool held) = 0;
    // The Spring was switched on or off: an open Full Picture names its close button for it.
    virtual void tellFullPictureSpringEnabled(bool enabled) = 0;
};
