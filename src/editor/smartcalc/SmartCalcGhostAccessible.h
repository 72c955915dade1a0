#pragma once

// A smart calc ghost as assistive technology finds it: a result is the button "Accept Smart
// Calc suggestion" whose value is the result and whose press accepts it; a hint is static text
// "Hint: …".
namespace SmartCalcGhostAccessible {

// Once per process; later calls do nothing.
void install();

} // namespace SmartCalcGhostAccessible
