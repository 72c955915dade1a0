#pragma once

// What assistive tools see of the fan's card stage: a group whose children are its cards in the
// order shown, each a FanCardAccessible beneath the stage. Installing more than once does
// nothing.
namespace FanCardStageAccessible {

void install();

} // namespace FanCardStageAccessible
