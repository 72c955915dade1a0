#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

class NotePopoverHostChanges;
class NoteWindowRegistry;
class ObservedNoteStatePeers;
struct NoteWindowRoomContext;

// The per-note state the note views read from here: which notes are collapsed, unlocked in
// this run, hidden for the Full Picture, dragged, or spared a stack's radio glow. Assigning
// through a setter makes exactly the notes whose state changed re-read it; writing a set
// directly tells nobody. Main thread only.
class ObservedNoteState : public QObject
{
    Q_OBJECT

public:
    ObservedNoteState(const NoteWindowRoomContext &context, ObservedNoteStatePeers &peers,
                      NotePopoverHostChanges &popoverChanges);

    QSet<QUuid> collapsedNoteIDs;
    QSet<QUuid> unlockedNoteIDs;

    void setCollapsedNoteIDs(const QSet<QUuid> &noteIDs);
    bool isNoteCollapsed(const QUuid &noteID) const { return collapsedNoteIDs.contains(noteID); }
    // A note unlocked in this run; the open popovers of the notes that changed hear of it.
    void setUnlockedNoteIDs(const QSet<QUuid> &noteIDs);
    bool isNoteUnlocked(const QUuid &noteID) const { return unlockedNoteIDs.contains(noteID); }
    const QSet<QUuid> &unlockedNotes() const { return unlockedNoteIDs; }
    const QSet<QUuid> &notesHiddenForFullPicture() const { return m_notesHiddenForFullPicture; }
    void setNotesHiddenForFullPicture(const QSet<QUuid> &noteIDs);
    std::optional<QUuid> dropGlowSuppressedRadioNoteID() const
    {
        return m_dropGlowSuppressedRadioNoteID;
    }
    void setDropGlowSuppressedRadioNoteID(const std::optional<QUuid> &noteID);
    std::optional<QUuid> radioSuppressedForCloseNoteID() const
    {
        return m_radioSuppressedForCloseNoteID;
    }
    void setRadioSuppressedForCloseNoteID(const std::optional<QUuid> &noteID);
    std::optional<QUuid> draggingNoteID() const { return m_draggingNoteID; }
    void setDraggingNoteID(const std::optional<QUuid> &noteID);
    bool isDesktopDragActive() const { return m_draggingNoteID.has_value(); }
    // A note dragged on the desktop, or a whole stack.
    bool isNoteOrStackDragging() const;

Q_SIGNALS:
    // A note started or stopped being dragged on the desktop.
    void desktopDragActiveChanged(bool active);
    // A note was unlocked or sealed again in this run.
    void unlockedNotesChanged();

private:
    void replaceObservedSet(QSet<QUuid> &stored, const QSet<QUuid> &noteIDs);
    bool replaceObservedNoteID(std::optional<QUuid> &stored, const std::optional<QUuid> &noteID);

    NoteWindowRegistry &m_windows;
    ObservedNoteStatePeers &m_peers;
    NotePopoverHostChanges &m_popoverChanges;
    QSet<QUuid> m_notesHiddenForFullPicture;
    std::optional<QUuid> m_dropGlowSuppressedRadioNoteID;
    std::optional<QUuid> m_radioSuppressedForCloseNoteID;
    std::optional<QUuid> m_draggingNoteID;
};
