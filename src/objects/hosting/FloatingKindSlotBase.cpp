/*
 * Passes the slots' clipboard and undo work on to shared helpers. Action names come in as source
 * text and are translated just before the history receives them, so callers never translate.
 */
#include "objects/hosting/FloatingKindSlotBase.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "objects/hosting/FloatingClipboardCopy.h"
#include "objects/hosting/FloatingCopyShare.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingUndoGroup.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QUndoCommand>

namespace {

QString translatedActionName(const QString &actionName)
{
    // The name is itself the lookup key in this context; Qt returns it unchanged when no
    // translation matches.
    return QCoreApplication::translate("FloatingObjects", actionName.toUtf8().constData());
}

} // namespace

void FloatingKindSlotBase::putOnClipboard(const std::function<void(QMimeData &)> &write,
                                          const FloatingFootnotes &footnotes,
                                          const std::optional<QUuid> &footnoteID)
{
    FloatingClipboardCopy::put(write, footnotes, footnoteID);
}

void FloatingKindSlotBase::installCopyLine(
    std::function<std::optional<QString>(const QUuid &id)> line)
{
    // The closure owns the line function and so outlives this call; an object without a line gives
    // no share rather than an empty text.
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
    // Without a name the history's name is left alone, as in removeRecords, whose caller names the
    // whole group.
    if (actionName)
        NoteUndoRegistration::setActionName(undo, translatedActionName(*actionName));
}

void beginFloatingUndoGroup(NoteUndo &undo)
{
    NoteUndoRegistration::beginGroup(undo);
}

void endFloatingUndoGroup(NoteUndo &undo, const QString &actionName)
{
    // Set after the group's steps have run but before it closes, so it comes later than the names
    // those steps gave.
    NoteUndoRegistration::setActionName(undo, translatedActionName(actionName));
    NoteUndoRegistration::endGroup(undo);
}

namespace FloatingFootnoteSteps {

void insert(FloatingObjectHost &host, FloatingKindSlotBase &slot, const QUuid &id)
{
    if (!slot.recordIDs().contains(id))
        return;
    NoteUndo *undo = host.undoManager();
    if (undo)
        NoteUndoRegistration::beginGroup(*undo);
    const std::optional<QUuid> made = host.footnotes().createFootnote();
    if (made)
        slot.setFootnote(id, *made, QStringLiteral("Insert Footnote"));
    // Reached even when no footnote was made, so that begin and end stay paired.
    if (undo)
        NoteUndoRegistration::endGroup(*undo);
    if (made)
        host.scheduleFootnoteBalloon(*made);
}

} // namespace FloatingFootnoteSteps
