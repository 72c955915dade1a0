#pragma once

#include "TestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QSemaphore>
#include <functional>


// Holds a write on the save queue until the test opens it.
class WriteGate
{
public:
    // Called on the save queue: tells the test the write started, then waits.
    void pass()
    {
        m_entered.release();
        m_open.acquire();
    }
    bool waitUntilEntered(int timeoutMs = 10000) { return m_entered.tryAcquire(1, timeoutMs); }
    void open(int writes = 1) { m_open.release(writes); }

private:
    QSemaphore m_entered;
    QSemaphore m_open;
};
