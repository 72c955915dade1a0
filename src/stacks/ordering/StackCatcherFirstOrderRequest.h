#pragma once

#include <QtCore/QPointer>

class NoteStack;
class QWidget;

// A strip panel waiting to be ordered against a member window for the first time. It holds
// nothing alive: a request whose window or stack is gone is dropped when met.
struct StackCatcherFirstOrderRequest
{
    QPointer<QWidget> moving;
    QPointer<QWidget> anchor;
    QPointer<NoteStack> stack;
    bool above = true;
};
