#include "windows/titlecontrols/TitleRailCoordinator.h"

#include "model/note/NoteFolder.h"
#include "store/NoteStore.h"
#include "windows/NoteWindow.h"
#include "windows/NoteWindowManager.h"
#include "windows/StackController.h"
#include "windows/titlecontrols/TitleRailPanel.h"

#include <QtCore/QLoggingCategory>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

Q_LOGGING_CATEGORY(titleRailLog, "com.mirvo.app.TitleRail")

namespace {

// A folder row that ticks and unticks in place, keeping the menu open.
QWidgetAction *titleRailFolderRow(QMenu &menu, const NoteFolder &folder,
                                  const std::function<bool()> &isMember,
                                  const std::function<void(bool wasMember)> &toggle)
{
    auto *row = new QWidgetAction(&menu);
    auto *box = new QCheckBox(folder.name);
    box->setObjectName(QStringLiteral("title-rail-folder-row"));
    box->setChecked(isMember());
    box->setContentsMargins(8, 2, 8, 2);
    QObject::connect(box, &QCheckBox::clicked, box, [box, isMember, toggle] {
        toggle(isMember());
        box->setChecked(isMember());
    });
    row->setDefaultWidget(box);
    return row;
}

} // namespace

void TitleRailCoordinator::collapseChipPressed()
{
    hideRail(false);
    NoteWindowManager *manager = windowManager();
    if (manager && !manager->store().preferences().springEnabled) {
        if (manager->shell().peekNote)
            manager->shell().peekNote(m_noteID, true);
        else
            qCInfo(titleRailLog) << "Peek is not available";
        return;
    }
    if (!manager || !manager->stack().toggleNoteBubble(m_noteID))
        qCInfo(titleRailLog) << "Desktop bubbles are not available";
}

void TitleRailCoordinator::folderChipPressed()
{
    NoteWindowManager *manager = windowManager();
    QAbstractButton *folderChip = chip(ChipKind::Folder);
    if (!manager || !folderChip || !manager->store().noteByID(m_noteID))
        return;
    QMenu menu;
    menu.setObjectName(QStringLiteral("title-rail-folder-menu"));
    QList<NoteFolder> folders = manager->store().preferences().folders;
    NoteFolder::sortForDisplay(folders);
    const QPointer<NoteWindowManager> weakManager = manager;
    const QUuid noteID = m_noteID;
    for (const NoteFolder &folder : std::as_const(folders)) {
        const QUuid folderID = folder.id;
        const auto isMember = [weakManager, noteID, folderID] {
            if (!weakManager)
                return false;
            const auto note = weakManager->store().noteByID(noteID);
            return note && note->folderIDs.contains(folderID);
        };
        const auto toggle = [weakManager, noteID, folderID](bool wasMember) {
            if (!weakManager)
                return;
            if (wasMember)
                weakManager->store().removeNotesFromFolder({noteID}, folderID);
            else
                weakManager->store().addNotesToFolder({noteID}, folderID);
        };
        menu.addAction(titleRailFolderRow(menu, folder, isMember, toggle));
    }
    if (!folders.isEmpty())
        menu.addSeparator();
    QAction *newFolder = menu.addAction(tr("New Folder…"));
    connect(newFolder, &QAction::triggered, this, &TitleRailCoordinator::newFolderFromChip);
    m_isPresentingMenu = true;
    Q_EMIT folderMenuAboutToShow(&menu);
    const QPointer<QAbstractButton> anchor = folderChip;
    menu.exec(folderChip->mapToGlobal(QPoint(0, folderChip->height())));
    m_isPresentingMenu = false;
    if (!anchor)
        return;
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
    if (NoteWindowManager *manager = windowManager(); manager && manager->shell().openLibrary)
        manager->shell().openLibrary();
}
