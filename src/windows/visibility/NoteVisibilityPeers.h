#pragma once

#include "windows/services/StackMemberPlacement.h"

#include <QtCore/QUuid>
#include <optional>

// What the note windows' visibility still asks of the window manager: the minimised notes and a
// note's place in its stack. NoteWindowManager implements it.
class NoteVisibilityPeers
{
public:
    virtual bool isMinimized(const QUuid &noteID) const = 0;
    virtual std::optional<StackMemberPlacement> stackPlacement(const QUuid &noteID) const = 0;

protected:
    ~NoteVisibilityPeers() = default;
};
