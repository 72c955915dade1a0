#pragma once

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>

class NoteStore;
class NoteWindowRegistry;
struct NoteRecord;
struct NoteWindowRoomContext;

// Closing and minimising a note: the window goes and the record stays, closed; a note holding
// nothing is deleted instead; Ctrl+W and Ctrl+M in a note window. Main thread only.
class NoteClosing : public QObject
{
    Q_OBJECT

public:
    explicit NoteClosing(const NoteWindowRoomContext &context);

    // With `discardIfBlank` a note holding nothing is deleted instead. `markViewed` records the
    // note as the last one viewed.
    void closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed);
    // Ctrl+W in a note window: a note glued to the desktop goes back to its place behind the
    // others instead of closing.
    void closeNoteFromShortcut(const QUuid &noteID);
    // Ctrl+M. Tool windows get no taskbar entry here, so minimising orders the window out and
    // keeps the note among the minimised ones; opening the note brings it back.
    void minimizeNote(const QUuid &noteID);
    // Nothing worth keeping: no title (a title being typed counts), no content, only list
    // markers and white space in the text.
    bool isBlankForClose(const NoteRecord &note) const;
    // What every close does once the note is to go: the window is torn down, the record is
    // marked closed and saved, and its rich text leaves memory.
    void finishClosingNote(const QUuid &noteID);

    // Notes whose window was key when a close began; tear-down hands the key focus on for them.
    QSet<QUuid> keyHandoffOnCloseNoteIDs;

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
};
