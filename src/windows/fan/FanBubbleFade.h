#pragma once

#include <functional>
#include <optional>

class FanBubblePanel;
class Scheduler;

// Eases a fan bubble panel's alpha with the standard ease-out on the Scheduler; under Reduce
// Motion the alpha is set at once and `finished` runs at once. A new fade replaces the one
// under way, whose `finished` then never runs, and a fade ends with its panel. Main thread.
namespace FanBubbleFade {

void start(FanBubblePanel &panel, Scheduler &scheduler, double alpha, double seconds,
           std::function<void()> finished);
// The fade under way ends where it is; its `finished` never runs.
void stop(FanBubblePanel &panel);
// The alpha the fade under way heads for; none while none runs.
std::optional<double> target(const FanBubblePanel &panel);

} // namespace FanBubbleFade
