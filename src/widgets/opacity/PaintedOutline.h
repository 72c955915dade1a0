#pragma once

#include <QtGui/QPainterPath>

// A view whose painting leaves part of its rectangle clear: the outline of what it fills, in
// its own coordinates, so that its translucent window can be cut to it where no compositor runs
// (TranslucentWindow). One that changes its outline while its geometry stays says so with
// `TranslucentWindow::outlineChanged`.
class PaintedOutline
{
public:
    virtual QPainterPath paintedOutline() const = 0;

protected:
    ~PaintedOutline() = default;
};
