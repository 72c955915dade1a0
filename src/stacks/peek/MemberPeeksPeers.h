#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>

class NoteStack;
class QWidget;

// What the peeks ask of the stack features beside them: the stacked notes and the pile's
// titles and chrome. StackController answers for them. Main thread only.
class MemberPeeksPeers
{
public:
    // Geometry.
    virtual QSet<QUuid> allStackedNoteIDs() const = 0;

    // Titles and chrome.
    virtual void forceTitlesVisible(const QList<QUuid> &noteIDs) = 0;
    virtual bool isStackChromeOnActiveSpace(const QWidget &panel) const = 0;

protected:
    ~MemberPeeksPeers() = default;
};
