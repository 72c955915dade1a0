/*
 * Carries out what a press on a chip asks for: collapsing or peeking the note, choosing its
 * folders, or opening the library. Each handler looks up the window manager and leaves the note
 * alone when there is none. The folder menu runs a nested event loop inside its handler, so what
 * follows it first checks that the coordinator and the chip still exist.
 */
#include "windows/titlecontrols/TitleRailCoordinator.h"

#include "model/note/NoteFolder.h"
#include "store/NoteStore.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/pickers/FolderMultiPickerView.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/SpringServices.h"
#include "windows/services/StackServices.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/peek/PeekShortcut.h"

#include <QtCore/QLoggingCategory>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

Q_LOGGING_CATEGORY(titleRailLog, "com.mirvo.app.TitleRail")

void TitleRailCoordinator::collapseChipPressed()
{
    hideRail(false);
    NoteWindowManager *manager = windowManager();
    // With springs off the chip peeks instead, matching the look restyleChips gives it, and
    // returns early so that the tour is not told of a collapse.
    if (manager && !manager->store().preferences().springEnabled) {
        if (PeekServices *peek = manager->room<PeekShortcut>().peek())
            peek->peekNote(m_noteID, true);
        else
            qCInfo(titleRailLog) << "Peek is not available";
        return;
    }
    // The tour hears of a collapse only when one took place.
    if (manager && manager->stack().spring().collapseNoteToBubble(m_noteID))
        manager->room<NotesForTour>().noteCollapsedByUser(m_noteID);
}

void TitleRailCoordinator::folderChipPressed()
{
    NoteWindowManager *manager = windowManager();
    StackPeekActionChipView *folderChip = chip(ChipKind::Folder);
    if (!manager || !folderChip || !manager->store().noteByID(m_noteID))
        return;
    QMenu menu;
    menu.setObjectName(QStringLiteral("title-rail-folder-menu"));
    // This is a copy, so sorting it for display leaves the stored order alone.
    QList<NoteFolder> folders = manager->store().preferences().folders;
    NoteFolder::sortForDisplay(folders);
    if (!folders.isEmpty()) {
        QList<FolderMultiPickerView::Folder> pickerFolders;
        for (const NoteFolder &folder : std::as_const(folders))
            pickerFolders.append({folder.id, folder.name});
        // The callbacks hold the note's id and a weak manager rather than this coordinator, since
        // either may go while the menu is open. Membership is read from the store at each call, so
        // it reflects toggles already made.
        const QPointer<NoteWindowManager> weakManager = manager;
        const QUuid noteID = m_noteID;
        const auto isMember = [weakManager, noteID](const QUuid &folderID) {
            const auto note = weakManager ? weakManager->store().noteByID(noteID) : std::nullopt;
            return note && note->folderIDs.contains(folderID);
        };
        const auto toggle = [weakManager, noteID](const QUuid &folderID, bool wasMember) {
            if (!weakManager)
                return;
            if (wasMember)
                weakManager->store().removeNotesFromFolder({noteID}, folderID);
            else
                weakManager->store().addNotesToFolder({noteID}, folderID);
        };
        // The action owns the picker and the menu owns the action, so all of it is freed when the
        // menu leaves scope.
        auto *checklist = new QWidgetAction(&menu);
        checklist->setDefaultWidget(new FolderMultiPickerView(pickerFolders, isMember, toggle));
        menu.addAction(checklist);
    }
    if (!folders.isEmpty())
        menu.addSeparator();
    QAction *newFolder = menu.addAction(tr("New Folder…"));
    connect(newFolder, &QAction::triggered, this, &TitleRailCoordinator::newFolderFromChip);
    // Set before the signal and exec, so that code running inside the menu's event loop sees a
    // menu as open.
    m_isPresentingMenu = true;
    Q_EMIT folderMenuAboutToShow(&menu);
    // The note window, and this rail with it, may close while the menu runs.
    const QPointer<TitleRailCoordinator> self = this;
    const QPointer<StackPeekActionChipView> anchor = folderChip;
    menu.exec(folderChip->mapToGlobal(QPoint(0, folderChip->height())));
    if (!self)
        return;
    // Cleared before the chip is checked, or the flag would stay set when only the chip has gone.
    m_isPresentingMenu = false;
    if (!anchor)
        return;
    // The pointer may have moved while the menu was open, so hover is read afresh before
    // visibility is decided.
    syncHoverWithPointer();
    updateVisibility();
}

void TitleRailCoordinator::newFolderFromChip()
{
    if (NoteWindowManager *manager = windowManager())
        manager->promptForNewFolder(m_noteID);
}

void TitleRailCoordinator::libraryChipPressed()
{
    if (NoteWindowManager *manager = windowManager())
        manager->openLibrary();
}
