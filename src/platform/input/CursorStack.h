#pragma once

#include <QtCore/QtGlobal>

class QCursor;

// The override cursors of the process's gestures (the closed hand of a drag, a resize arrow),
// pushed and popped through one counted stack. While any is pushed and the button is down the
// note text leaves the pointer's cursor alone. Main thread only.
namespace CursorStack {

void push(const QCursor &cursor);
// Restores the cursor below the last push; a pop without a push does nothing.
void pop();
int pushCount();
// Ends pushes whose pops went astray (a gesture that lost its release): their cursors are
// restored, and the late pops of their owners then do nothing.
void clearStalePushes();

// One owner's cursor on the stack: pushed at most once however often it is held, popped once
// when released.
class Held
{
public:
    void hold(const QCursor &cursor);
    void release();
    bool isHeld() const { return m_held; }

private:
    bool m_held = false;
};

} // namespace CursorStack
