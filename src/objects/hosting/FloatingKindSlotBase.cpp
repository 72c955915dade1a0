#include "objects/hosting/FloatingKindSlotBase.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "objects/hosting/FloatingClipboardCopy.h"
#include "objects/hosting/FloatingCopyShare.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QUndoCommand>

void FloatingKindSlotBase::putOnClipboard(const std::function<void(QMimeData &)> &write,
                                          const FloatingFootnotes &footnotes,
                                          const std::optional<QUuid> &footnoteID)
{
    FloatingClipboardCopy::put(write, footnotes, footnoteID);
}

void FloatingKindSlotBase::installCopyLine(
    std::function<std::optional<QString>(const QUuid &id)> line)
{
    copyShare = [line = std::move(line)](const QUuid &id) -> std::optional<FloatingCopyShare> {
        std::optional<QString> text = line(id);
        if (!text)
            return std::nullopt;
        return FloatingCopyShare{std::nullopt, QString(), std::move(*text)};
    };
}

void FloatingKindSlotBase::registerChange(NoteUndo &undo, std::unique_ptr<QUndoCommand> step,
                                          const std::optional<QString> &actionName)
{
    NoteUndoRegistration::registerChange(undo, std::move(step));
    if (actionName)
        NoteUndoRegistration::setActionName(
            undo, QCoreApplication::translate("FloatingObjects", actionName->toUtf8().constData()));
}
