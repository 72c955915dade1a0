#pragma once

#include <QtGui/QUndoCommand>

#include <functional>
#include <utility>

// An undo step for a change already made, so its first redo() does nothing. Undo and redo each
// take the change to its other side; a side that can no longer be reached drops the step.
class AppliedChangeCommand final : public QUndoCommand
{
public:
    // `toSide(true)` takes the change back, `toSide(false)` makes it again; each tells whether
    // it could.
    AppliedChangeCommand(const QString &text, std::function<bool(bool undoing)> toSide)
        : m_toSide(std::move(toSide))
    {
        setText(text);
    }

    void undo() override
    {
        if (!m_toSide(true))
            setObsolete(true);
    }

    void redo() override
    {
        if (std::exchange(m_applied, false))
            return;
        if (!m_toSide(false))
            setObsolete(true);
    }

private:
    std::function<bool(bool undoing)> m_toSide;
    bool m_applied = true;
};
