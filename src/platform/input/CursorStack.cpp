/*
 * Keeps a count beside Qt's own stack of override cursors, so that pop and clearStalePushes
 * restore no more cursors than were pushed here.
 */
#include "platform/input/CursorStack.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <utility>

namespace CursorStack {

namespace {

int g_pushCount = 0;

} // namespace

void push(const QCursor &cursor)
{
    QGuiApplication::setOverrideCursor(cursor);
    ++g_pushCount;
}

void pop()
{
    if (g_pushCount == 0)
        return;
    --g_pushCount;
    QGuiApplication::restoreOverrideCursor();
}

int pushCount()
{
    return g_pushCount;
}

void clearStalePushes()
{
    while (g_pushCount > 0)
        pop();
}

void Held::hold(const QCursor &cursor)
{
    // Sets the flag and tests its old value, so a repeated hold keeps the first cursor.
    if (std::exchange(m_held, true))
        return;
    push(cursor);
}

void Held::release()
{
    if (std::exchange(m_held, false))
        pop();
}

} // namespace CursorStack
