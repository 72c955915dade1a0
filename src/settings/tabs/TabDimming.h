#pragma once

class QWidget;

// A part of a tab that depends on a setting which is off: inert and drawn faded, its controls
// still showing their values.
namespace TabDimming {

void setDimmed(QWidget &part, bool dimmed, double opacity);

} // namespace TabDimming
