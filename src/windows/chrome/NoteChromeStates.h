#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

class NoteChromeState;
class NoteContentCoverState;
class NoteWindowRegistry;
struct NoteWindowRoomContext;

// Per-note chrome and cover states, made on first request and dropped with the note's window;
// flags are written only when they change. Also which notes show their title because a stack
// asks, and the one note showing the stack-title hover chrome. Main thread only.
class NoteChromeStates : public QObject
{
    Q_OBJECT

public:
    explicit NoteChromeStates(const NoteWindowRoomContext &context);

    NoteChromeState *chromeState(const QUuid &noteID);
    NoteContentCoverState *contentCoverState(const QUuid &noteID);
    bool isTitleForcedVisible(const QUuid &noteID) const;
    const QSet<QUuid> &forceTitleVisibleNoteIDs() const { return m_forceTitleVisibleNoteIDs; }
    void setForceTitleVisible(bool visible, const QUuid &noteID);
    void setForceTitleVisibleNoteIDs(const QSet<QUuid> &noteIDs);
    // The note's window is torn down: no stack keeps its title shown.
    void dropForcedTitle(const QUuid &noteID) { m_forceTitleVisibleNoteIDs.remove(noteID); }
    // At most one note shows the stack-title hover chrome; a pinned note keeps it.
    std::optional<QUuid> stackTitleHoverOwnerID() const { return m_stackTitleHoverOwnerID; }
    void updateStackTitleHover(bool hovering, const QUuid &noteID);
    void setStackTitleChromePinned(bool pinned, const QUuid &noteID);
    // While the note's window is built, and while it is torn down.
    void prepareChromeState(const QUuid &noteID);
    void discardChromeState(const QUuid &noteID);

private:
    NoteWindowRegistry &m_windows;
    QHash<QUuid, NoteChromeState *> m_chromeStates;
    QHash<QUuid, NoteContentCoverState *> m_contentCoverStates;
    QSet<QUuid> m_forceTitleVisibleNoteIDs;
    std::optional<QUuid> m_stackTitleHoverOwnerID;
    std::optional<QUuid> m_stackTitleChromePinnedOwnerID;
};
