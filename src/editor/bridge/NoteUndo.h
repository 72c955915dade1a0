#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <memory>

class QTextEdit;
class QUndoCommand;
class QUndoStack;

// One note's undo history: a QUndoStack of at most 50 steps, fed the way the design's undo
// manager is fed.
// - Changes are registered after they are applied; a registered command's first redo() is
//   skipped.
// - Everything registered while one input event is handled is one step: the group closes when
//   the event loop next waits (or before any undo, redo or query). Explicit groups nest inside
//   it and fold into it; a group that closes empty leaves no step.
// - Within a step the last action name set wins.
// - A counted switch suspends registration; nothing registers while undoing or redoing.
// - A change that another causes later (a result recalculated after an edit) joins the step of
//   its cause while that step is still the latest, however long after it runs.
// - Lists are put back by NoteUndoListRestore, which swaps lists when it runs and is dropped
//   once what owns the list is gone.
// - An attached text edit's own document edits become commands of the same stack, so the
//   document's undo history and this one stay in step; QTextEdit's own undo is never used.
class NoteUndo : public QObject
{
    Q_OBJECT

public:
    static constexpr int levelsOfUndo = 50;

    explicit NoteUndo(QObject *parent = nullptr);
    ~NoteUndo() override;

    // Takes a command whose change is already applied.
    void registerChange(std::unique_ptr<QUndoCommand> command);
    void registerChange(std::function<void()> undo, std::function<void()> redo);
    void setActionName(const QString &name);

    // Ends the step being collected now, as the event loop would, and keeps the document from
    // extending it: what follows is a step of its own. Inside an explicit group it does nothing.
    void closeStep();

    void beginGroup();
    void endGroup();
    int groupingLevel() const;

    // The step the latest change went into: the one being collected, else the last one done;
    // 0 when there is none.
    quint64 latestStep() const;
    // Until endJoining, changes go into `step` while it is still the latest; otherwise they
    // make their step as usual.
    void beginJoining(quint64 step);
    void endJoining();

    void disableRegistration();
    void enableRegistration();
    bool isRegistrationEnabled() const { return m_disabledCount == 0; }
    bool isUndoing() const { return m_undoing; }
    bool isRedoing() const { return m_redoing; }

    bool canUndo() const;
    bool canRedo() const;
    QString undoActionName() const;
    QString redoActionName() const;
    int stepCount() const;
    void undo();
    void redo();
    // Forgets every step, and the attached document's own history with them.
    void removeAll();
    // The history itself, for changes made outside the note (a stack's, from the note's
    // window) that push their own commands, already applied; the step being collected ends
    // first, so they come after it.
    QUndoStack *undoStack();

    // Bridges the document of `edit`: each edit the document records becomes a command here.
    void attachDocument(QTextEdit *edit);

Q_SIGNALS:
    void didUndo();
    void didRedo();
    // A step was added, undone, redone or dropped.
    void changed();

private:
    class Step;
    class DocumentEdit;

    void openEventGroup();
    void closeWhenIdle();
    void eventLoopIdle();
    // Closes the event group and every explicit group inside it.
    void closeOpenGroups() const;
    void closeEventGroup();
    void commitStep(std::unique_ptr<Step> step);
    void documentRecordedEdit();
    void appendOutsideRegistration(std::unique_ptr<QUndoCommand> command);
    Step *topStep() const;
    void preventDocumentMerge();
    Step *joinedStep() const;

    std::unique_ptr<QUndoStack> m_stack;
    std::unique_ptr<Step> m_open; // the event group being collected
    int m_explicitLevel = 0;
    int m_disabledCount = 0;
    quint64 m_lastSerial = 0;
    quint64 m_joining = 0;
    bool m_undoing = false;
    bool m_redoing = false;
    QMetaObject::Connection m_closeAtIdle;
    QPointer<QTextEdit> m_edit;
};
