#pragma once

#include "stacks/StackController.h"

#include <QtCore/QPointer>
#include <QtGui/QUndoCommand>

// The undo step of a library stack change, pushed once the change is applied (its first redo
// does nothing). Undo and redo swap sides: each puts back the side it holds through the
// controller's change routine, registering nothing, and keeps the side that replaced in its
// stead. Each runs only while the catalogue still has the ids, members and names it had when
// the step last ran; otherwise the user is told the stacks changed and the step is spent.
class LibraryStackUndoCommand final : public QUndoCommand
{
public:
    LibraryStackUndoCommand(StackController &controller, StackController::LibraryStackSide other,
                            const QString &actionName);

    void undo() override { swap(); }
    void redo() override;

private:
    struct CatalogueItem
    {
        QUuid id;
        QList<QUuid> orderedNoteIDs;
        std::optional<QString> name;
    };
    static QList<CatalogueItem> itemsOf(const QList<StackPersistenceFile::Entry> &entries);
    bool catalogueIsUnchanged() const;
    void swap();

    QPointer<StackController> m_controller;
    StackController::LibraryStackSide m_other;
    QList<CatalogueItem> m_expected;
    bool m_applied = true;
};
