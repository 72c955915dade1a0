#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>

class NoteStore;
class NoteWindowRegistry;
class QUuid;
class Scheduler;
struct NoteWindowRoomContext;

// Opening several notes together: the notes of a folder, a centred cascade the first highest and
// left-most, and three or more laid out on the screen in front as Arrange Visible Notes would.
// Main thread only.
class ManyNotesOpener : public QObject
{
    Q_OBJECT

public:
    explicit ManyNotesOpener(const NoteWindowRoomContext &context);

    void openNotesInFolder(const QUuid &folderID);
    // Opens the notes and lays them out as a centred cascade, the first highest and left-most.
    void openNotesCascaded(const QList<QUuid> &noteIDs);
    // Opens three or more notes together and lays them out on the screen in front as Arrange
    // Visible Notes would, the motion as the user wants it; the last one ends up key.
    void openManyNotes(const QList<QUuid> &noteIDs);

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
};
