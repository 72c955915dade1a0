#pragma once

#include <optional>

struct FloatingProgress;

// The setup sheet "Insert Progress" asks with (FloatingProgressView::runSetupSheet()): the new
// card's record, or none when the user cancelled. Out of the view's class, so the insert need
// not include it (the definition is in FloatingProgressView+SetupSheet.cpp).
std::optional<FloatingProgress> runProgressSetupSheet();
