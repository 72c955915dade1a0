#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>

// What the Full Picture asks of the window manager's other features: opening a note back into
// its stack and a frame on a visible screen.
// NoteWindowManager implements it.
class FullPictureHostPeers
{
public:
    virtual void openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn,
                                        std::function<void()> completion) = 0;
    virtual Rect frameOnVisibleScreen(const Rect &frame) const = 0;

protected:
    ~FullPictureHostPeers() = default;
};
