#pragma once

#include <QtCore/QUuid>

struct NoteRootViewInputs;

// What the title rails still ask of the window manager: what a note's root view is shown with.
// NoteWindowManager implements it.
class TitleRailMountsPeers
{
public:
    virtual NoteRootViewInputs rootViewInputs(const QUuid &noteID) = 0;

protected:
    ~TitleRailMountsPeers() = default;
};
