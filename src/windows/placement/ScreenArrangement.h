#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>
#include <utility>

class NoteStore;
class NoteWindow;
class NoteWindowRegistry;
struct NoteWindowRoomContext;
struct ScreenInfo;

// The screen an arranging command acts on, the note windows shown on it, and stacking them
// through the stacks. Main thread only.
class ScreenArrangement
{
public:
    explicit ScreenArrangement(const NoteWindowRoomContext &context);

    // The key window's screen when it is on the desktop in view, else the one under the
    // pointer.
    std::optional<ScreenInfo> arrangeTargetScreen() const;
    // The note windows shown on that display's part of the desktop in view and not faded out,
    // the most recently viewed first.
    QList<std::pair<QUuid, NoteWindow *>> visibleWindowsOnScreen(const ScreenInfo &screen) const;
    QList<QUuid> visibleNoteIDsOnScreen(const ScreenInfo &screen) const;
    // Visible, not faded out and on the desktop in view.
    bool isNoteWindowShownOnActiveDesktop(const QUuid &noteID) const;

    // How many note windows are shown on the desktop in view; stacking the notes of the
    // arrange target's screen, when it shows enough of them.
    int activeSpaceVisibleWindowCount() const;
    bool canStackVisibleNotes() const;
    void stackVisibleNotes();

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
};
