#pragma once

#include "stacks/ordering/StackZOrderPass.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>

class NoteStack;
class QWidget;

// What the peeks ask of the stack features beside them: the pile's titles and chrome, the
// window order and the saved stacks. StackController answers for them. Main thread only.
class MemberPeeksPeers
{
public:
    // Geometry.
    virtual QSet<QUuid> allStackedNoteIDs() const = 0;

    // Titles and chrome.
    virtual void forceTitlesVisible(const QList<QUuid> &noteIDs) = 0;
    virtual bool isStackChromeOnActiveSpace(const QWidget &panel) const = 0;

    // Window order and saved stacks.
    virtual void raiseStackFront(NoteStack &stack, bool makeKey) = 0;
    virtual StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) = 0;
    virtual QList<QWidget *> memberWindows(const NoteStack &stack) const = 0;
    virtual void requestStackOrderingRefresh(NoteStack &stack, double delay) = 0;
    virtual bool isOrderingSuppressed() const = 0;

protected:
    ~MemberPeeksPeers() = default;
};
