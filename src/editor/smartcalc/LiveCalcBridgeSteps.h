#pragma once

// The live calculations' step of the editor bridge: a note's stored live calculations go back
// onto its text when it loads, as quiet "mirvoLiveCalc" marks (saving collects them again),
// and a load is no local edit for the view's smart calc.
namespace LiveCalcBridgeSteps {

// Once per process; later calls do nothing.
void install();

} // namespace LiveCalcBridgeSteps
