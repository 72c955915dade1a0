#pragma once

#include <QtCore/QMutex>
#include <utility>

// A value shared between threads; every read and write holds its own lock.
template<class T> class ThreadSafeValue
{
public:
    ThreadSafeValue() = default;
    explicit ThreadSafeValue(T initial) : m_value(std::move(initial)) {}
    ThreadSafeValue(const ThreadSafeValue &) = delete;
    ThreadSafeValue &operator=(const ThreadSafeValue &) = delete;

    T value() const
    {
        const QMutexLocker locker(&m_lock);
        return m_value;
    }

    void setValue(T value)
    {
        const QMutexLocker locker(&m_lock);
        m_value = std::move(value);
    }

private:
    mutable QMutex m_lock;
    T m_value{};
};
