#pragma once

#include "model/previews/minis/MiniColors.h"

struct StructuredCardMiniView;

// What a mini's colour rules read of its inputs.
MiniColorInputs miniColorInputs(const StructuredCardMiniView &mini);
