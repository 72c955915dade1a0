/*
 * Builds a folder's context menu from the folder as it is at that moment and pops it up. fill()
 * looks the folder and its note count up, then adds the rows that fit them, leaving the colour,
 * note colour and combine submenus to helpers. Rows act only when triggered, through the store,
 * the services or SidebarFolderActions. Their closures hold the host by reference, so it must
 * outlive the menu, and the folder by value, so they see it as it was when the menu was filled.
 */
#include "library/sidebar/menu/SidebarFolderMenu.h"

#include "library/sidebar/SidebarColors.h"
#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarState.h"
#include "library/sidebar/folders/SidebarFolderRename.h"
#include "library/sidebar/menu/SidebarColorNotesMenu.h"
#include "library/sidebar/menu/SidebarFolderActions.h"
#include "model/note/NoteFolder.h"
#include "model/values/TranslationContext.h"
#include "store/NoteStore.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/menus/SymbolRowMenu.h"
#include "widgets/menus/TrailingSymbolMenuItemView.h"
#include "windows/services/LibraryServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

namespace {

constexpr TranslationContext folderMenuText("LibrarySidebar");

QAction *addFolderMenuAction(QMenu &menu, const QString &text, const QString &actionID,
                             std::function<void()> perform)
{
    // Titles can be folder names typed by the user, and QMenu takes a plain '&' in a title as a
    // shortcut mark, hence the detour through literalMenuText().
    QAction *action = menu.addAction(literalMenuText(text));
    action->setData(actionID);
    QObject::connect(action, &QAction::triggered, action, std::move(perform));
    return action;
}

// `logged`: its rows go to the row log each time it shows; not for rows of folder names.
SymbolRowMenu *addFolderSubmenu(QMenu &menu, const QString &text, const QString &actionID,
                                bool logged = true)
{
    // QMenu::addMenu() takes no ownership of a submenu, so the parent given here is what frees it
    // along with the menu.
    auto *submenu = new SymbolRowMenu(text, &menu);
    submenu->menuAction()->setData(actionID);
    menu.addMenu(submenu);
    if (logged)
        RowPlaceLog::logWhenShown(*submenu);
    return submenu;
}

// One row per palette colour, the folder's own marked by an inset circle (exactly its hex),
// then "Default".
void fillFolderColorMenu(QMenu &menu, SidebarHost &host, const NoteFolder &folder)
{
    const QColor highlight = QApplication::palette("QMenu").color(QPalette::Highlight);
    for (const SidebarColors::PaletteEntry &entry : SidebarColors::folderColorPalette()) {
        // The hex is part of the ID, so an entry with E8DC7A becomes "color:E8DC7A", whatever its
        // name reads.
        QAction *row = addFolderMenuAction(
            menu, entry.name, u"color:" + entry.hex,
            [&host, folder, hex = entry.hex] { host.store().setFolderColor(folder.id, hex); });
        // Compared as text, so a folder whose colour is not in the palette has no marked row.
        const bool current = folder.colorHex == entry.hex;
        TrailingSymbolMenuItemView::installLeading(
            current ? QStringLiteral("circle.inset.filled") : QStringLiteral("circle.fill"),
            SidebarColors::libraryColorFromHex(entry.hex), highlight, row);
    }
    menu.addSeparator();
    addFolderMenuAction(
        menu, folderMenuText("Default"), QStringLiteral("default-color"),
        [&host, folder] { SidebarFolderActions::resetColorToDefault(host, folder); });
    equalizeMenuRowWidths(&menu);
}

// Every other folder in the sidebar's order; none when the folder is the only one.
void addCombineMenu(QMenu &menu, SidebarHost &host, const NoteFolder &folder)
{
    // A copy, because the sorting and removal below work in place and must not touch the store's
    // preferences.
    QList<NoteFolder> others = host.store().preferences().folders;
    NoteFolder::sortFoldersInPlace(others);
    // Matched by ID, so another folder with the same name stays on offer.
    others.removeIf([&folder](const NoteFolder &other) { return other.id == folder.id; });
    if (others.isEmpty())
        return;
    QMenu *combine = addFolderSubmenu(menu, folderMenuText("Combine Into Folder"),
                                      QStringLiteral("combine"), false);
    for (const NoteFolder &destination : std::as_const(others)) {
        // A name shows as typed, spaces and all; only an empty one needs a stand-in.
        const QString title =
            destination.name.isEmpty() ? folderMenuText("Untitled Folder") : destination.name;
        // Both folders are captured by value: `others` is gone long before a row is triggered. The
        // destination's ID keeps rows with equal names apart.
        addFolderMenuAction(*combine, title,
                            u"combine:" + destination.id.toString(QUuid::WithoutBraces),
                            [&host, folder, destination] {
                                SidebarFolderActions::requestMerge(host, folder, destination);
                            });
    }
}

} // namespace

namespace SidebarFolderMenu {

// Leaves the menu empty when the folder no longer exists, which popUp() relies on to show nothing.
void fill(QMenu &menu, SidebarHost &host, const QUuid &folderID)
{
    const std::optional<NoteFolder> found = host.store().folderByID(folderID);
    if (!found)
        return;
    const NoteFolder folder = *found;
    // The count the row shows, frozen with it while a note window is dragged.
    const SidebarState &state = host.sidebarState();
    const auto &counts = state.frozenSidebarCounts ? state.frozenSidebarCounts->folder
                                                   : host.store().folderNoteCounts();
    const auto counted = counts.find(folderID);
    // A folder missing from the counts has no notes.
    const qsizetype noteCount = counted == counts.end() ? 0 : counted->second;
    // Asks folderEmoji() rather than testing the field, so a stored glyph that yields no emoji is
    // offered "Add" and gets no "Remove" row.
    const bool hasEmoji = SidebarColors::folderEmoji(folder.glyphEmoji).has_value();
    LibraryServices *services = &host.services();

    // A stack takes two notes, recolouring just one: a folder with 1 note gets "Color Notes" but
    // not "Open as Stack", an empty one neither. The separator belongs to this block, or a menu
    // without the row would start with one.
    if (noteCount >= 2) {
        addFolderMenuAction(menu, folderMenuText("Open as Stack"), QStringLiteral("open-as-stack"),
                            [services, folderID] { services->libraryOpenFolderAsStack(folderID); });
        menu.addSeparator();
    }
    addFolderMenuAction(menu, folderMenuText("Rename"), QStringLiteral("rename"),
                        [&host, folder] { SidebarFolderRename::beginFolderRename(host, folder); });
    addFolderMenuAction(
        menu, hasEmoji ? folderMenuText("Change Emoji Icon…") : folderMenuText("Add Emoji Icon…"),
        QStringLiteral("emoji"),
        [&host, folder] { SidebarFolderActions::requestEmoji(host, folder); });
    if (hasEmoji) {
        addFolderMenuAction(menu, folderMenuText("Remove Emoji Icon"),
                            QStringLiteral("remove-emoji"),
                            [&host, folder] { SidebarFolderActions::removeEmoji(host, folder); });
    }
    fillFolderColorMenu(
        *addFolderSubmenu(menu, folderMenuText("Folder Color"), QStringLiteral("folder-color")),
        host, folder);
    if (noteCount >= 1) {
        SidebarColorNotesMenu::fill(
            *addFolderSubmenu(menu, folderMenuText("Color Notes"), QStringLiteral("color-notes")),
            *services, folderID);
    }
    menu.addSeparator();

    const bool pinned = folder.pinned();
    QAction *pin = addFolderMenuAction(
        menu, folderMenuText("Pin to Top"), QStringLiteral("pin"),
        [&host, folderID, pinned] { host.store().setFolderPinned(folderID, !pinned); });
    pin->setCheckable(true);
    // setChecked() emits toggled but not triggered, so showing the tick does not pin or unpin
    // anything.
    pin->setChecked(pinned);
    addCombineMenu(menu, host, folder);
    menu.addSeparator();
    addFolderMenuAction(menu, folderMenuText("Delete Folder…"), QStringLiteral("delete"),
                        [&host, folder] { SidebarFolderActions::requestDelete(host, folder); });
}

void popUp(SidebarHost &host, const QUuid &folderID, const QPoint &globalPosition)
{
    auto *menu = new SymbolRowMenu({}, &host.sidebarWidget());
    // popup() returns at once, so the menu has to outlive this function and frees itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fill(*menu, host, folderID);
    if (menu->isEmpty()) {
        // A menu that was never shown is never closed either, so it would stay with the sidebar
        // unless deleted here.
        delete menu;
        return;
    }
    RowPlaceLog::logWhenShown(*menu);
    menu->popup(globalPosition);
}

} // namespace SidebarFolderMenu
