#pragma once

#include "library/cardbody/HeldControlRepeater.h"
#include "model/previews/minis/FanControlPressStyle.h"

#include <memory>
#include <optional>

class CardBodyContext;
class ScheduledTween;

// A look that eases between off (0) and on (1), repainting the body on each frame.
class EasedAmount
{
public:
    EasedAmount();
    ~EasedAmount();
    // Its frames write into it where it stands.
    EasedAmount(const EasedAmount &) = delete;
    EasedAmount &operator=(const EasedAmount &) = delete;

    double value() const { return m_value; }
    // Eases out towards `on` over `seconds`; at once under Reduce Motion.
    void set(bool on, double seconds, CardBodyContext &context);

private:
    double m_value = 0;
    std::unique_ptr<ScheduledTween> m_tween;
};

// What an inline capsule keeps while its reminder or tally stays in the body, so that hover,
// a press and a hold survive the rebuilds that the steps themselves cause.
class InlineCapsuleState
{
public:
    // A press whose button is gone: both buttons look released and the hold ends at once.
    void endPress(CardBodyContext &context);

    // The reminder capsule.
    EasedAmount hoverLook;

    // The tally capsule's step buttons; both share one press cycle.
    bool hoveredMinus = false;
    bool hoveredPlus = false;
    FanControlPressStyle minusPress;
    FanControlPressStyle plusPress;
    EasedAmount minusPressLook;
    EasedAmount plusPressLook;
    // Made on the first press.
    std::unique_ptr<HeldControlRepeater> repeater;
};
