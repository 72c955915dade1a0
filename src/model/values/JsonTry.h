#pragma once

#include "model/values/JsonError.h"

#include <expected>

// Declares `var` as the result of a read that may fail and, when it failed, returns its error
// from the reader it stands in. A macro, as only one can return from its caller.
#define MIRVO_TRY(var, expr)                                                                       \
    auto var = (expr);                                                                             \
    if (!var)                                                                                      \
        return std::unexpected(var.error());
