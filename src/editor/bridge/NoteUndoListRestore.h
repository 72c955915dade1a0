#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QUndoCommand>
#include <functional>

// Puts a list back. It captures the list it replaces when it runs, not when it is made, so
// undo and redo swap the current list with the remembered one. The change is already applied
// when the command is registered (the note's history skips the first redo). Once the object
// that owns the list is gone the command has nothing to address and reports itself obsolete,
// so the history drops it.
template<class List> class NoteUndoListRestore final : public QUndoCommand
{
public:
    using Read = std::function<List()>;
    // Puts a list in place by the kind's restore rule, registering nothing.
    using Restore = std::function<void(const List &)>;

    NoteUndoListRestore(QObject *owner, List other, Read read, Restore restore)
        : m_owner(owner), m_other(std::move(other)), m_read(std::move(read)),
          m_restore(std::move(restore))
    {}

    void undo() override { swap(); }
    void redo() override { swap(); }

private:
    void swap()
    {
        if (!m_owner) {
            setObsolete(true);
            return;
        }
        List current = m_read();
        m_restore(m_other);
        m_other = std::move(current);
    }

    QPointer<QObject> m_owner;
    List m_other;
    Read m_read;
    Restore m_restore;
};
