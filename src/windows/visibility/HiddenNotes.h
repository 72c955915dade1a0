#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>

class HiddenNotesPeers;
class LiveEditorBudget;
class NoteStore;
class NoteWindowRegistry;
class Scheduler;
struct NoteWindowRoomContext;

// Hide All Notes and Show Hidden Notes: the notes, stacks and bubbles the user hid, and
// bringing them back, the most recently viewed note in front. Main thread only.
class HiddenNotes : public QObject
{
    Q_OBJECT

public:
    HiddenNotes(const NoteWindowRoomContext &context, LiveEditorBudget &editors,
                HiddenNotesPeers &peers);

    void hideAllNotes();
    // The hidden notes come back and the most recently viewed of them becomes key.
    void showHiddenNotes();
    static constexpr double shownHiddenNotesBudgetDelaySeconds = 5;
    bool isNoteShowing(const QUuid &noteID) const;
    bool isAnyNoteShowing() const;
    // The hidden notes that are still open, in the order the windows were opened.
    QList<QUuid> hiddenNotesToShow() const;
    // The bubbles the user hid that still stand hidden.
    QList<QUuid> hiddenBubblesToShow() const;
    // Hidden notes whose windows were parked: open, but with no window.
    QList<QUuid> parkedHiddenNotes() const;

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    LiveEditorBudget &m_editors;
    HiddenNotesPeers &m_peers;
};
