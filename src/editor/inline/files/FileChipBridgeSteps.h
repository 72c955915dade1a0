#pragma once

// The file chips' part in the editor bridge: a load turns the plain markers of rich text from
// elsewhere into chips, before the note's history starts; every application of a note hands the
// stored list, its report, the stored files' resolver and the note's colours to the text view's
// controller, which redraws the chips when ids or colours changed; every edit (not an undo or
// redo) reads the list back from the text. Installed once, the first time a text view is made.
namespace FileChipBridgeSteps {

void install();

} // namespace FileChipBridgeSteps
