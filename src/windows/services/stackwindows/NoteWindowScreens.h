#pragma once

#include "model/values/ScreenLayout.h"

#include <QtCore/QUuid>
#include <optional>

// The screens the note windows stand on, as the stacks and the chips beside a window ask them.
class NoteWindowScreens
{
public:
    virtual ~NoteWindowScreens() = default;
    // The screen the note's window mostly lies on; none without a window or off every screen.
    virtual std::optional<ScreenInfo> noteWindowScreen(const QUuid &noteID) const = 0;
    // The main screen; none without any screen.
    virtual std::optional<ScreenInfo> mainScreen() const = 0;
};
