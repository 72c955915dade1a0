#pragma once

#include "platform/time/Clock.h"

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class MirvoTextView;
class NewNotesPeers;
class NoteStore;
class NoteWindow;
class NoteWindowRegistry;
class QWidget;
class Scheduler;
class UserDefaults;
struct NoteRecord;
struct NoteWindowRoomContext;
struct SelectedTextNewNoteContent;

// New notes: the New Note command (sent to the library window instead while that is the
// active window and in view), a note with its window or only a card, the default content,
// title-first editing, a note made from text selected in another, and the note limit with the
// prompt that offers to delete the notes that hold nothing. Main thread only.
class NewNotes : public QObject
{
    Q_OBJECT

public:
    NewNotes(const NoteWindowRoomContext &context, NewNotesPeers &peers);

    // The command goes to the library window instead while that is the active window and in
    // view, unless the trigger skips the library (the tray, the global key).
    static constexpr auto libraryCreateNoteNotification = "mirvoLibraryCreateNote";
    static constexpr double newNoteDebounceSeconds = 0.2;
    static constexpr double presentationDelaySeconds = 0.05;
    void performNewNoteCommand(bool skipLibraryRouting, bool titleFirst);
    void makeNewNote(bool titleFirst);
    // A new note filed under the overview's folder and put first in its order; its card is
    // centred and no window opens.
    void makeNoteInFullPicture();
    void applyDefaultNewNoteContent(const QUuid &noteID);
    std::optional<NoteRecord> createNoteInLibrary();
    // A note made from text selected in another (+FromSelection.cpp): the selection is its
    // body, without default content or title; its window comes to the front with the caret at
    // the end of the text. Each text view of the window asks for it.
    void makeNoteFromSelection(const SelectedTextNewNoteContent &content);
    void openSelectedTextInNewNote(const QUuid &noteID);
    void connectNewNoteFromSelection(NoteWindow &window);
    // A title-first note puts its title field into editing once the field exists, looking for
    // it every 0.025 s while attempts are left; after that the note keeps the focus it has.
    static constexpr int titleEditingAttempts = 12;
    static constexpr double titleEditingRetrySeconds = 0.025;
    void beginTitleEditingWhenReady(const QUuid &noteID, int attemptsLeft);
    // Puts the text view's embedded title field into editing; false while the view holds none.
    // The text view's own unless a test lends another.
    std::function<bool(MirvoTextView &)> beginEmbeddedTitleEditing;
    // At the note limit (+NoteLimit.cpp): offers to delete the notes that hold nothing and
    // runs `retry` once room may have been made; a cancel drops it.
    bool atNoteLimit() const;
    void presentNoteLimitPrompt(std::function<void()> retry);

private:
    void presentNewNote(const QUuid &noteID, bool titleFirst);
    void putCaretAtEndOfText(NoteWindow &window);
    QWidget *keyLibraryWindow() const;

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    UserDefaults &m_defaults;
    NewNotesPeers &m_peers;
    // Monotonic: a change of the wall clock must not swallow the command.
    std::optional<Clock::Instant> m_lastNewNoteCommandAt;
};
