/*
 * Opens the folder picker for a note and connects its model to the store. The model holds rows and
 * selection, while the callbacks set here read and change the note's folders and end the picker.
 * Rows and panel height are fixed from the folders present on opening, but membership is read from
 * the store each time it is asked for. The callbacks hold the commands and the picker weakly,
 * since either may be gone when they run.
 */
#include "windows/slash/SlashCommands.h"

#include "model/note/NoteFolder.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/pickers/PickerScreen.h"
#include "windows/pickers/PickerSurface.h"
#include "windows/pickers/SlashFolderPickerModel.h"
#include "windows/pickers/SlashFolderPickerView.h"
#include "windows/pickers/SlashPicker.h"
#include "windows/pickers/SlashPickerPlacement.h"
#include "windows/placement/CurrentScreens.h"
#include "windows/slash/SlashCommandsPeers.h"
#include "windows/window/NoteWindow.h"

namespace {

// Takes the list by value because sorting reorders it; the caller's folders keep their order.
QList<SlashFolderPickerModel::Folder> folderRows(QList<NoteFolder> folders)
{
    NoteFolder::sortForDisplay(folders);
    QList<SlashFolderPickerModel::Folder> rows;
    rows.reserve(folders.size());
    for (const NoteFolder &folder : std::as_const(folders))
        rows.append({folder.id, folder.name});
    return rows;
}

} // namespace

void SlashCommands::showSlashFolderPicker(const QUuid &noteID, const Rect &anchor)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    QWidget *textView = noteWindow ? noteWindow->textView() : nullptr;
    if (!m_store.noteByID(noteID) || !textView)
        return;

    auto *picker = new SlashFolderPickerController(
        *noteWindow, textView, m_shell.display.pressMonitor, SlashPicker::Keyboard::Takes);
    // The picker is the model's parent, so the model lives no longer than the picker does.
    auto *model = new SlashFolderPickerModel(folderRows(m_store.preferences().folders), picker);
    // With no folders, row 0 is the "Unfiled" row, which is disabled while the note is in no
    // listed folder. Selection then starts on row 1, "New Folder…"; otherwise it starts on the
    // first folder.
    model->setSelectedIndex(model->folders().isEmpty() ? 1 : 0);
    const QPointer<SlashCommands> self(this);
    const QPointer<SlashPicker> controller(picker);
    // A note that has been deleted, or commands that are gone, count as not being a member.
    model->isMember = [self, noteID](const QUuid &folder) {
        const std::optional<NoteRecord> note = self ? self->m_store.noteByID(noteID) : std::nullopt;
        return note && note->folderIDs.contains(folder);
    };
    model->onToggle = [self, noteID](const QUuid &folder, bool wasMember) {
        if (!self)
            return;
        // The flag is the membership before the click, so true means remove and false means add.
        if (wasMember)
            self->m_store.removeNotesFromFolder({noteID}, folder);
        else
            self->m_store.addNotesToFolder({noteID}, folder);
    };
    model->onClear = [self, noteID] {
        if (self)
            self->m_store.removeNotesFromAllFolders({noteID});
    };
    model->onNewFolder = [self, noteID] {
        if (self)
            self->m_peers.promptForNewFolder(noteID);
    };
    // The model calls this before onClear or onNewFolder, so neither of those may rely on the
    // picker still being there.
    model->onDismiss = [controller] {
        if (controller)
            controller->dismiss(true);
    };

    auto *view = new SlashFolderPickerView(*model);
    const Size size{SlashPickerPlacement::folderPanelWidth,
                    SlashPickerPlacement::folderPanelHeight(int(model->folders().size()))};
    const Rect area =
        visibleFrameHolding(m_windows.screens(), noteWindow->frame()).value_or(noteWindow->frame());
    m_windows.room<NoteWindowLevels>().placePopoverWithNote(*picker->panel(), noteID);
    picker->present(new PickerSurface(view),
                    SlashPickerPlacement::besideCaret(anchor, PickerScreen::pointer(), area, size));
}
