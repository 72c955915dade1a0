#pragma once

#include "app/menus/StatusMenuSource.h"

#include <functional>
#include <memory>

class NewFolderPrompt;
class NoteWindowManager;

// The status menu's view of the notes and its commands, answered by the note window manager.
// Commands whose windows cannot open are not provided (their rows show disabled). Help and
// Send Feedback open the preferences on the About tab, the latter with the feedback composer.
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
    void openHelp() override;
    void restartTour() override;
    void sendFeedback() override;
    void openNote(const QUuid &noteId) override;
    void openFolderNotes(const QUuid &folderId) override;

private:
    NoteWindowManager &m_manager;
    std::function<void()> m_activate;
    std::unique_ptr<NewFolderPrompt> m_folderPrompt;
};
