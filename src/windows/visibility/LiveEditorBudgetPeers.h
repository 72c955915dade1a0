#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>

class NoteViewModel;
class NoteWindow;
class QWidget;

// What the live-editor budget still asks of the window manager's other features: the edits of
// a note's objects ended before its editor goes, the editor built
// again over the note's view model, and the notes whose context popover is open.
// NoteWindowManager implements it.
class LiveEditorBudgetPeers
{
public:
    virtual void finishFloatingObjectEdits(const QUuid &noteID, bool ending,
                                           bool endLabelEditors) = 0;
    virtual NoteViewModel *viewModel(const QUuid &noteID) const = 0;
    // The note's editor, a child of its window not yet laid out.
    virtual QWidget *makeNoteRootView(NoteViewModel &model, NoteWindow &window) = 0;
    virtual QList<QUuid> notesWithContextPopover() const = 0;

protected:
    ~LiveEditorBudgetPeers() = default;
};
