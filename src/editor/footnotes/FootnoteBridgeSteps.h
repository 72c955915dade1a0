#pragma once

// The footnotes' part in the editor bridge: at every application of a note the stored list and
// its change callback go to the text view's controller and the markers are bound to the list;
// every edit (not an undo or redo) reconciles the list with the text; after a load, footnotes
// that lost their markers are restored or kept as markerless. Installed once, the first time a
// text view is made.
namespace FootnoteBridgeSteps {

void install();

} // namespace FootnoteBridgeSteps
