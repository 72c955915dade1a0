#pragma once

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <QtCore/QVariantMap>

class NoteWindow;

// The events that concern one note's chrome, posted from across the program and observed by
// the note's settings button and its title controls. Each has a stable name, so a poster that
// knows only the name and the user information can post through `post`.
class NoteChromeEvents : public QObject
{
    Q_OBJECT

public:
    static constexpr auto contextMenuWillOpenName = "mirvoNoteContextMenuWillOpen";
    static constexpr auto contextPopoverDidOpenName = "mirvoNoteContextPopoverDidOpen";
    static constexpr auto contextPopoverDidCloseName = "mirvoNoteContextPopoverDidClose";
    static constexpr auto dragDidBeginName = "mirvoNoteDragDidBegin";
    static constexpr auto dragDidEndName = "mirvoNoteDragDidEnd";
    static constexpr auto collapseDidBeginName = "mirvoNoteCollapseDidBegin";
    static constexpr auto libraryCreateNoteName = "mirvoLibraryCreateNote";
    static constexpr auto noteIDKey = "noteID";

    explicit NoteChromeEvents(QObject *parent = nullptr);

    // Posts by name; a note event whose "noteID" is missing or is not a UUID is dropped, as is
    // an unknown name. True when a signal went out.
    bool post(const QString &name, NoteWindow *window = nullptr,
              const QVariantMap &userInfo = {});
    // Forwards the chrome signals of a note window, tagged with its note.
    void observe(NoteWindow &window);

Q_SIGNALS:
    void contextMenuWillOpen(const QUuid &noteID);
    void contextPopoverDidOpen(const QUuid &noteID);
    void contextPopoverDidClose(const QUuid &noteID);
    // The popover of a keyword pill of the note opened, moved or closed.
    void keywordPopoverMoved(const QUuid &noteID);
    void dragDidBegin(const QUuid &noteID);
    void dragDidEnd(const QUuid &noteID);
    void liveResizeDidEnd(const QUuid &noteID);
    // Matched by window: the note's collapse carries no identifier.
    void collapseDidBegin(NoteWindow *window);
    void libraryCreateNote();

private:
    using NoteSignal = void (NoteChromeEvents::*)(const QUuid &);
};
