#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

class MountAnchorView;
class NoteViewModel;
class NoteWindowManager;
class PeekReturnChipCoordinator;
class QWidget;

// Ties a note's return chip to the note's view: from the note's first peek on it follows the
// window the view sits in, and whenever the note, its chrome state or the preferences change it
// reads again whether the note is peeked out of its stack, to which side, and in which text
// colour, and hands that to the chip's coordinator. Lives and dies with the view.
class PeekReturnChipMount final : public QObject
{
    Q_OBJECT

public:
    PeekReturnChipMount(NoteWindowManager &manager, NoteViewModel &model, QWidget &noteView);

    PeekReturnChipCoordinator &coordinator() const { return *m_coordinator; }
    // Reads the inputs again and updates the coordinator when they changed.
    void refresh();

private:
    void followWindow();

    QPointer<NoteWindowManager> m_manager;
    QPointer<NoteViewModel> m_model;
    MountAnchorView *m_anchor = nullptr;
    PeekReturnChipCoordinator *m_coordinator;
    bool m_updatedOnce = false;
};
