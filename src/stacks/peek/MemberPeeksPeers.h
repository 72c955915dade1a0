#pragma once

#include <QtCore/QSet>
#include <QtCore/QUuid>

class NoteStack;
class QWidget;

// What the peeks ask of the stack features beside them: the stacked notes and the chrome's
// desktop. StackRoomPeers answers for them. Main thread only.
class MemberPeeksPeers
{
public:
    // Geometry.
    virtual QSet<QUuid> allStackedNoteIDs() const = 0;

    // Chrome.
    virtual bool isStackChromeOnActiveSpace(const QWidget &panel) const = 0;

protected:
    ~MemberPeeksPeers() = default;
};
