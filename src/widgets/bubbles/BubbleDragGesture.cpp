/*
 * Measures a drag from the two points press() stores: beginsAt() holds travel() against the
 * threshold, and followingOrigin() places the panel by the same start. Finishing a drag takes both
 * end() and popCursor(), as end() leaves the cursor held.
 */
#include "widgets/bubbles/BubbleDragGesture.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/input/CursorStack.h"
#include "platform/input/GlobalPointer.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <cmath>
#include <utility>

BubbleDragGesture::~BubbleDragGesture()
{
    popCursor();
}

Point BubbleDragGesture::pointerOnScreen(const GlobalPointer &pointer, const QMouseEvent &event)
{
    if (const std::optional<Point> location = pointer.location())
        return *location;
    return ScreenSpace::fromQt(event.globalPosition());
}

void BubbleDragGesture::press(Point pointer, Point panelOrigin)
{
    m_began = false;
    m_start = pointer;
    m_panelStart = panelOrigin;
}

bool BubbleDragGesture::beginsAt(Point pointer)
{
    // The pointer must go strictly further: with a threshold of 4, a travel of exactly 4 is still
    // a click.
    if (m_began || travel(pointer) <= m_threshold)
        return false;
    m_began = true;
    m_heldCursor.hold(QCursor(Qt::ClosedHandCursor));
    return true;
}

bool BubbleDragGesture::end()
{
    return std::exchange(m_began, false);
}

void BubbleDragGesture::popCursor()
{
    m_heldCursor.release();
}

double BubbleDragGesture::travel(Point pointer) const
{
    return std::hypot(pointer.x - m_start.x, pointer.y - m_start.y);
}

Point BubbleDragGesture::followingOrigin(Point pointer) const
{
    // Pressed at (100, 50) with the panel at (80, 40), a pointer at (110, 45) gives (90, 35).
    // Working from the start, not the last move, lets no error build up.
    return {m_panelStart.x + pointer.x - m_start.x, m_panelStart.y + pointer.y - m_start.y};
}
