#pragma once

#include "model/values/TranslationContext.h"

// A text the fan's cards show or speak, in the user's language.
inline constexpr TranslationContext fanCardText("FanCard");
