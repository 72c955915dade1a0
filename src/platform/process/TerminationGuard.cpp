/*
 * Counts pending edits through move-only tokens: holdPendingEdit adds one, the token's release
 * takes it off, and both announce the new count. A moved-from token holds no guard and releases
 * nothing.
 */
#include "platform/process/TerminationGuard.h"

#include <utility>

TerminationGuard::Token::Token(Token &&other) noexcept
    : m_guard(std::exchange(other.m_guard, nullptr))
{}

TerminationGuard::Token &TerminationGuard::Token::operator=(Token &&other) noexcept
{
    if (this != &other) {
        release();
        m_guard = std::exchange(other.m_guard, nullptr);
    }
    return *this;
}

void TerminationGuard::Token::release()
{
    // Cleared before the call, so a slot that reaches this token again cannot count it off twice.
    if (TerminationGuard *guard = std::exchange(m_guard, nullptr))
        guard->releaseOne();
}

TerminationGuard &TerminationGuard::shared()
{
    static TerminationGuard guard;
    return guard;
}

TerminationGuard::Token TerminationGuard::holdPendingEdit()
{
    ++m_pendingEdits;
    Q_EMIT pendingEditCountChanged(m_pendingEdits);
    return Token(this);
}

void TerminationGuard::releaseOne()
{
    Q_ASSERT(m_pendingEdits > 0);
    --m_pendingEdits;
    Q_EMIT pendingEditCountChanged(m_pendingEdits);
}
