#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
class QWidget;

// What the title editing asks of the stack features beside it: the members' windows and the
// strips. StackController answers for them. Main thread only.
class StackTitleEditingPeers
{
public:
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;
    virtual QList<QWidget *> memberWindows(const NoteStack &stack) const = 0;
    virtual bool isStripPanelOf(const NoteStack &stack, const QWidget &window) const = 0;

protected:
    ~StackTitleEditingPeers() = default;
};
