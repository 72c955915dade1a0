#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"

// The hooks of the test desktop's shell, by family, for a test to fill in: it includes the
// headers of the families it fills, not the whole shell. A struct, so tests may declare it ahead.
struct TestShell : ShellFamiliesOf<std::type_identity_t>
{
    using ShellFamiliesOf::ShellFamiliesOf;
};
