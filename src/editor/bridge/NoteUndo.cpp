#include "editor/bridge/NoteUndo.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/bridge/NoteUndoStep.h"
#include "model/values/Logging.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtGui/QTextDocument>
#include <QtGui/QUndoStack>
#include <QtWidgets/QTextEdit>

namespace {

// A change given as two functions.
class FunctionCommand final : public QUndoCommand
{
public:
    FunctionCommand(std::function<void()> undo, std::function<void()> redo)
        : m_undo(std::move(undo)), m_redo(std::move(redo))
    {}
    void undo() override { m_undo(); }
    void redo() override { m_redo(); }

private:
    std::function<void()> m_undo;
    std::function<void()> m_redo;
};

} // namespace

NoteUndo::NoteUndo(QObject *parent) : QObject(parent), m_stack(std::make_unique<QUndoStack>())
{
    m_stack->setUndoLimit(levelsOfUndo);
}

NoteUndo::~NoteUndo()
{
    QObject::disconnect(m_closeAtIdle);
}

void NoteUndo::registerChange(std::unique_ptr<QUndoCommand> command)
{
    if (!command || m_undoing || m_redoing || !isRegistrationEnabled())
        return;
    if (Step *joined = joinedStep()) {
        joined->append(std::move(command));
        Q_EMIT changed();
        return;
    }
    openEventGroup();
    m_open->append(std::move(command));
}

void NoteUndo::registerChange(std::function<void()> undo, std::function<void()> redo)
{
    registerChange(std::make_unique<FunctionCommand>(std::move(undo), std::move(redo)));
}

void NoteUndo::setActionName(const QString &name)
{
    if (m_undoing || m_redoing || !isRegistrationEnabled())
        return;
    openEventGroup();
    m_open->setActionName(name);
}

void NoteUndo::closeStep()
{
    if (m_explicitLevel > 0)
        return;
    closeEventGroup();
    preventDocumentMerge();
}

void NoteUndo::beginGroup()
{
    openEventGroup();
    ++m_explicitLevel;
}

void NoteUndo::endGroup()
{
    if (m_explicitLevel == 0) {
        qCWarning(lcEditor) << "Undo group ended without being begun";
        return;
    }
    // Nested groups fold into the event group, which closes when the event loop waits.
    --m_explicitLevel;
}

int NoteUndo::groupingLevel() const
{
    return m_open ? m_explicitLevel + 1 : 0;
}

quint64 NoteUndo::latestStep() const
{
    if (m_open)
        return m_open->serial();
    const Step *top = topStep();
    return top ? top->serial() : 0;
}

void NoteUndo::beginJoining(quint64 step)
{
    m_joining = step;
}

void NoteUndo::endJoining()
{
    m_joining = 0;
}

NoteUndo::Step *NoteUndo::joinedStep() const
{
    // The step being collected takes every change anyway.
    if (m_joining == 0 || m_open)
        return nullptr;
    Step *top = topStep();
    return top && top->serial() == m_joining ? top : nullptr;
}

void NoteUndo::disableRegistration()
{
    ++m_disabledCount;
}

void NoteUndo::enableRegistration()
{
    if (m_disabledCount == 0) {
        qCWarning(lcEditor) << "Undo registration enabled more often than disabled";
        return;
    }
    --m_disabledCount;
}

bool NoteUndo::canUndo() const
{
    closeOpenGroups();
    return m_stack->canUndo();
}

bool NoteUndo::canRedo() const
{
    closeOpenGroups();
    return m_stack->canRedo();
}

QString NoteUndo::undoActionName() const
{
    closeOpenGroups();
    return m_stack->undoText();
}

QString NoteUndo::redoActionName() const
{
    closeOpenGroups();
    return m_stack->redoText();
}

int NoteUndo::stepCount() const
{
    closeOpenGroups();
    return m_stack->count();
}

void NoteUndo::undo()
{
    closeOpenGroups();
    if (!m_stack->canUndo())
        return;
    m_undoing = true;
    m_stack->undo();
    m_undoing = false;
    preventDocumentMerge();
    Q_EMIT didUndo();
    Q_EMIT changed();
}

void NoteUndo::redo()
{
    closeOpenGroups();
    if (!m_stack->canRedo())
        return;
    m_redoing = true;
    m_stack->redo();
    m_redoing = false;
    preventDocumentMerge();
    Q_EMIT didRedo();
    Q_EMIT changed();
}

void NoteUndo::removeAll()
{
    QObject::disconnect(m_closeAtIdle);
    m_open.reset();
    m_explicitLevel = 0;
    m_stack->clear();
    if (m_edit)
        m_edit->document()->clearUndoRedoStacks();
    Q_EMIT changed();
}

QUndoStack *NoteUndo::undoStack()
{
    closeOpenGroups();
    return m_stack.get();
}

void NoteUndo::openEventGroup()
{
    if (m_open)
        return;
    m_open = std::make_unique<Step>(++m_lastSerial);
    closeWhenIdle();
}

void NoteUndo::closeWhenIdle()
{
    // The group of one input event ends when the event loop next waits for events.
    QObject::disconnect(m_closeAtIdle);
    // Without an event loop the group ends at the next question about the history.
    if (auto *dispatcher = QAbstractEventDispatcher::instance()) {
        m_closeAtIdle = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                                &NoteUndo::eventLoopIdle, Qt::SingleShotConnection);
    }
}

void NoteUndo::eventLoopIdle()
{
    // A nested event loop (a confirmation dialog) inside an explicit group keeps it open.
    if (m_explicitLevel > 0)
        closeWhenIdle();
    else
        closeEventGroup();
}

void NoteUndo::closeOpenGroups() const
{
    // Asking about the history ends the group being collected, as the event loop would.
    if (m_explicitLevel > 0)
        qCWarning(lcEditor) << "Undo history read inside an open group; the group ends here";
    auto *self = const_cast<NoteUndo *>(this);
    self->m_explicitLevel = 0;
    self->closeEventGroup();
}

void NoteUndo::closeEventGroup()
{
    QObject::disconnect(m_closeAtIdle);
    std::unique_ptr<Step> step = std::move(m_open);
    if (step && !step->isEmpty())
        commitStep(std::move(step));
}

void NoteUndo::commitStep(std::unique_ptr<Step> step)
{
    const bool typing = step->isPlainTyping();
    m_stack->push(step.release());
    if (!typing)
        preventDocumentMerge();
    Q_EMIT changed();
}

NoteUndo::Step *NoteUndo::topStep() const
{
    const int index = m_stack->index();
    if (index == 0 || index != m_stack->count())
        return nullptr;
    // A command pushed from outside the note is no step of ours.
    return dynamic_cast<Step *>(const_cast<QUndoCommand *>(m_stack->command(index - 1)));
}

void NoteUndo::attachDocument(QTextEdit *edit)
{
    m_edit = edit;
    QTextDocument *document = edit->document();
    document->setUndoRedoEnabled(true);
    connect(document, &QTextDocument::undoCommandAdded, this, &NoteUndo::documentRecordedEdit);
}

void NoteUndo::documentRecordedEdit()
{
    if (!m_edit)
        return;
    auto edit = std::make_unique<DocumentEdit>(m_edit);
    if (m_undoing || m_redoing) {
        // The document has just dropped its redo history; this one can no longer follow it.
        qCWarning(lcEditor) << "The note text changed while its history was being replayed";
        return;
    }
    if (isRegistrationEnabled())
        registerChange(std::move(edit));
    else
        appendOutsideRegistration(std::move(edit));
}

void NoteUndo::appendOutsideRegistration(std::unique_ptr<QUndoCommand> command)
{
    // The document keeps every edit in its own history, so an edit made while registration is
    // off still needs a place here: it joins the step being collected or the last step.
    if (m_open) {
        m_open->append(std::move(command));
        return;
    }
    if (Step *top = topStep()) {
        top->append(std::move(command));
        return;
    }
    // Older than every step: it is never undone, and the document's history stays aligned.
    if (m_stack->count() == 0)
        return;
    // The document dropped its redo history; so does this one.
    auto step = std::make_unique<Step>(++m_lastSerial);
    step->append(std::move(command));
    commitStep(std::move(step));
}

void NoteUndo::preventDocumentMerge()
{
    // The document merges a new edit into its last one only while it counts as modified; the
    // last one may belong to a step other than the one the new edit will join.
    if (m_edit)
        m_edit->document()->setModified(false);
}

namespace NoteUndoRegistration {

void registerChange(NoteUndo &undo, std::unique_ptr<QUndoCommand> command)
{
    undo.registerChange(std::move(command));
}

void registerChange(NoteUndo &undo, std::function<void()> undoChange,
                    std::function<void()> redoChange)
{
    undo.registerChange(std::move(undoChange), std::move(redoChange));
}

void setActionName(NoteUndo &undo, const QString &name)
{
    undo.setActionName(name);
}

void closeStep(NoteUndo &undo)
{
    undo.closeStep();
}

void beginGroup(NoteUndo &undo)
{
    undo.beginGroup();
}

void endGroup(NoteUndo &undo)
{
    undo.endGroup();
}

void disableRegistration(NoteUndo &undo)
{
    undo.disableRegistration();
}

void enableRegistration(NoteUndo &undo)
{
    undo.enableRegistration();
}

bool isReplaying(const NoteUndo &undo)
{
    return undo.isUndoing() || undo.isRedoing();
}

} // namespace NoteUndoRegistration
