#pragma once

// What assistive technologies see of a card body: the body with one child per interactive node
// (its name, its hint and a press action).
namespace CardBodyAccessible {

void install();

} // namespace CardBodyAccessible
