#pragma once

class MirvoTextView;
class SmartCalcSwitch;

// The live calculations of a note text view, for code that turns or reads them and needs
// nothing else of the view.
SmartCalcSwitch &smartCalc(const MirvoTextView &view);
