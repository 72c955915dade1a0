/*
 * Declares the menu source that is backed by the note window manager. Queries and the note
 * commands are implemented against m_manager, while commands without a window here go to
 * unavailable() with their name.
 */
#pragma once

#include "app/StatusMenuSource.h"

#include <functional>

class NoteWindowManager;

// The status menu's view of the notes and its commands, answered by the note window manager.
// Commands whose windows do not exist on this desktop yet are logged as unavailable.
class WindowManagerMenuSource final : public StatusMenuSource
{
public:
    // The manager is kept as a reference, so it has to outlive this object.
    WindowManagerMenuSource(NoteWindowManager &manager, std::function<void()> activateApplication);

    int noteCount() const override;
    bool hasVisibleNotes() const override;
    bool hasHiddenItems() const override;
    // MenuBarMenuController greys its Stack Open Notes row on this answer, so that row cannot
    // reach stackOpenNotes().
    bool canStackOpenNotes() const override { return false; }
    bool hasOpenNoteWindows() const override;
    QList<StatusMenuNote> notes() const override;
    QList<StatusMenuNote> notesInFolder(const QUuid &folderId) const override;
    QList<StatusMenuFolder> folders() const override;
    QHash<QUuid, QString> displayTitles(const QList<QUuid> &shown) const override;
    // For nullopt the menu shows the row without keys.
    std::optional<CapturedShortcut> shortcut(StatusMenuShortcut which) const override;

    void newNote() override;
    // The menu leaves its library row enabled, so a click does arrive here.
    void openLibrary() override { unavailable("Mirvo Library"); }
    void toggleFullPicture() override { unavailable("Fan View"); }
    void hideAllNotes() override { unavailable("Hide All Notes"); }
    void showHiddenNotes() override { unavailable("Show Hidden Notes"); }
    void stackOpenNotes() override { unavailable("Stack Open Notes"); }
    void closeAllNotes() override;
    void newFolder() override { unavailable("New Folder"); }
    void openSettings() override { unavailable("Settings"); }
    void openNote(const QUuid &noteId) override;
    void openFolderNotes(const QUuid &folderId) override;

private:
    // Takes the command's English name as a plain literal, not a translated title.
    static void unavailable(const char *command);

    NoteWindowManager &m_manager;
    std::function<void()> m_activate;
};
