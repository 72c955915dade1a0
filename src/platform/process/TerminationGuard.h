#pragma once

#include <QtCore/QObject>

// Counts edits that live only in memory (a debounced editor save, an open cell editor). While any
// is pending the quit path refuses to end the process.
class TerminationGuard : public QObject
{
    Q_OBJECT
public:
    // One pending edit, released when the token dies or is released.
    class Token
    {
    public:
        Token() = default;
        Token(Token &&other) noexcept;
        Token &operator=(Token &&other) noexcept;
        Token(const Token &) = delete;
        Token &operator=(const Token &) = delete;
        ~Token() { release(); }

        bool isHeld() const { return m_guard != nullptr; }
        void release();

    private:
        friend class TerminationGuard;
        explicit Token(TerminationGuard *guard) : m_guard(guard) {}
        TerminationGuard *m_guard = nullptr;
    };

    using QObject::QObject;

    // The process-wide guard the editors and the quit path share.
    static TerminationGuard &shared();

    [[nodiscard]] Token holdPendingEdit();
    int pendingEditCount() const { return m_pendingEdits; }
    bool hasPendingEdits() const { return m_pendingEdits > 0; }

Q_SIGNALS:
    void pendingEditCountChanged(int count);

private:
    void releaseOne();

    int m_pendingEdits = 0;
};
