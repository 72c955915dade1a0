#pragma once

#include <QtCore/QSet>
#include <QtCore/QUuid>

// What the launch visibility still asks of the window manager: the notes the user hid and the
// minimised ones, which it saves and puts back. NoteWindowManager implements it.
class LaunchVisibilityPeers
{
public:
    virtual QSet<QUuid> &userHiddenNotes() = 0;
    virtual QSet<QUuid> &minimizedNotes() = 0;

protected:
    ~LaunchVisibilityPeers() = default;
};
