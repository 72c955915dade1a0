#pragma once

#include "store/StoreError.h"

#include <optional>

// The result of one write of the notes file.
struct PrimarySaveOutcome
{
    bool didSave = false;
    std::optional<StoreError> error;
};
