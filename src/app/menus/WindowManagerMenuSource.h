#pragma once

#include "app/menus/StatusMenuSource.h"

#include <functional>
#include <memory>

class NewFolderPrompt;
class NoteWindowManager;

// The status menu's view of the notes and its commands, answered by the note window manager.
// Commands whose windows do not exist on this desktop yet are not provided (their rows show
// disabled) and are logged as unavailable if run anyway.
class WindowManagerMenuSource final : public StatusMenuSource
{
public:
    WindowManagerMenuSource(NoteWindowManager &manager, std::function<void()> activateApplication);
    ~WindowManagerMenuSource() override;

    int noteCount() const override;
    bool hasVisibleNotes() const override;
    bool hasHiddenItems() const override;
    bool canStackOpenNotes() const override;
    bool hasOpenNoteWindows() const override;
    QList<StatusMenuNote> notes() const override;
    QList<StatusMenuNote> notesInFolder(const QUuid &folderId) const override;
    QList<StatusMenuFolder> folders() const override;
    QHash<QUuid, QString> displayTitles(const QList<QUuid> &shown) const override;
    std::optional<CapturedShortcut> shortcut(StatusMenuShortcut which) const override;
    bool provides(StatusMenuCommand command) const override;

    void newNote() override;
    void openLibrary() override;
    void toggleFullPicture() override;
    void hideAllNotes() override;
    void showHiddenNotes() override;
    void stackOpenNotes() override;
    void closeAllNotes() override;
    void newFolder() override;
    void openSettings() override;
    void exportNoteData() override;
    void importNoteData() override;
    void openHelp() override { unavailable("Mirvo Help"); }
    void restartTour() override;
    void sendFeedback() override { unavailable("Send Feedback"); }
    void openNote(const QUuid &noteId) override;
    void openFolderNotes(const QUuid &folderId) override;

private:
    static void unavailable(const char *command);

    NoteWindowManager &m_manager;
    std::function<void()> m_activate;
    std::unique_ptr<NewFolderPrompt> m_folderPrompt;
};
