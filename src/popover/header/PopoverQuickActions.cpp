/*
 * Turns the last snapshot of a note into a row of clickable icons and sends what the user does to
 * the host and the store. A refresh saves the snapshot and sets the icon order; the row gets each
 * icon's look and action through iconConfig, which works both out from that snapshot. An empty
 * action means the icon has nothing to do at present. The two menus are built anew for each click,
 * and a reorder goes straight into the preferences.
 */
#include "popover/header/PopoverQuickActions.h"

#include "model/note/NoteFolder.h"
#include "model/popover/QuickActionLooks.h"
#include "model/values/StringEnum.h"
#include "popover/menus/TintedMenus.h"
#include "store/NoteStore.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/pickers/FolderMultiPickerView.h"
#include "windows/services/NotePopoverHost.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

PopoverQuickActions::PopoverQuickActions(NotePopoverHost &host, const QUuid &noteID,
                                         QWidget *parent)
    : QWidget(parent), m_host(host), m_noteID(noteID),
      m_row(new ToolbarReorderRow(
          host.scheduler(), [this](NoteToolbarIcon icon) { return iconConfig(icon); }, this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_row);
    m_row->onCommit = [this](const QList<NoteToolbarIcon> &icons) { commitOrder(icons); };
}

void PopoverQuickActions::refresh(const PopoverSnapshot &snapshot)
{
    if (!snapshot.note)
        return;
    // Saved before the icons are set, since the row's callback reads m_shown. Without a note the
    // earlier snapshot stays.
    m_shown = snapshot;
    m_row->setIcons(m_host.store().preferences().effectiveNoteToolbarIconOrder());
}

ToolbarReorderRow::IconConfig PopoverQuickActions::iconConfig(NoteToolbarIcon icon)
{
    if (!m_shown.note)
        return {};
    const QuickActionLooks::Look look = QuickActionLooks::look(
        icon, *m_shown.note, {m_shown.recordingHere, m_shown.dictatingHere});
    std::optional<QColor> tint;
    if (look.tint)
        tint = look.tint->toQColor();
    return {look.symbol, tint, look.tooltip, action(icon)};
}

// Picks what a click does from the snapshot, which must hold a note; iconConfig checks that first.
// The closures take the id and plain values rather than the local note reference, since the next
// refresh replaces the snapshot.
std::function<void()> PopoverQuickActions::action(NoteToolbarIcon icon)
{
    NotePopoverHost &host = m_host;
    const QUuid id = m_noteID;
    const NoteRecord &note = *m_shown.note;
    switch (icon) {
    case NoteToolbarIcon::Favorite:
        // The target state is fixed here: an unpinned note gives true, so a second click before a
        // refresh sets true again rather than flipping back.
        return [&host, id, favorite = !note.isPinned] {
            host.setFavoriteFromPopover(id, favorite);
        };
    case NoteToolbarIcon::Mic:
        // Recording is checked before dictation. In either case the click stops what is running,
        // and only an idle mic opens the menu.
        if (m_shown.recordingHere)
            return [&host, id] { host.toggleVoiceRecording(id); };
        if (m_shown.dictatingHere)
            return [&host] { host.stopDictation(); };
        return [this] { TintedMenus::popUpAtPointer(*makeRecordMenu()); };
    case NoteToolbarIcon::Reminders:
        if (!host.offers(NotePopoverHost::Operation::openReminderPanel))
            return {};
        return [&host, id] { host.openReminderPanel(id); };
    case NoteToolbarIcon::Lock:
        // A note that is already locked keeps its action even where locking is not offered, so
        // that it can still be unlocked.
        if (!note.isLocked && !m_shown.offersLocking)
            return {};
        return [&host, id] { host.lockOrUnlock(id); };
    case NoteToolbarIcon::Folder:
        return [this] { TintedMenus::popUpAtPointer(*makeFolderMenu()); };
    case NoteToolbarIcon::NewNote:
        return [&host, id] { host.newNoteFromPopover(id); };
    }
    return {};
}

QMenu *PopoverQuickActions::makeRecordMenu()
{
    QMenu *menu = TintedMenus::createMenu(this);
    NotePopoverHost &host = m_host;
    const QUuid id = m_noteID;
    const auto record = [&host, id] { host.toggleVoiceRecording(id); };
    TintedMenus::makeTintedMenuItem(*menu, tr("Record Audio"), QStringLiteral("waveform"),
                                    m_shown.menuTint, record, host.scheduler());
    // Shown without a speech model for the user's language, but disabled.
    const bool canDictate = host.isDictationAvailable();
    const auto dictate = [&host, id] { host.startDictation(id); };
    TintedMenus::makeTintedMenuItem(*menu, tr("Dictate to Note"), QStringLiteral("text.bubble"),
                                    m_shown.menuTint,
                                    canDictate ? std::function<void()>(dictate) : nullptr,
                                    host.scheduler())
        ->setEnabled(canDictate);
    TintedMenus::equalizeTintedMenuWidths(*menu);
    RowPlaceLog::logWhenShown(*menu);
    return menu;
}

QMenu *PopoverQuickActions::makeFolderMenu()
{
    QMenu *menu = TintedMenus::createMenu(this);
    NoteStore &store = m_host.store();
    const QUuid id = m_noteID;
    // A copy, so that sorting for display leaves the order in the preferences as it is.
    QList<NoteFolder> folders = store.preferences().folders;
    NoteFolder::sortForDisplay(folders);
    if (!folders.isEmpty()) {
        QList<FolderMultiPickerView::Folder> rows;
        for (const NoteFolder &folder : std::as_const(folders))
            rows.append({folder.id, folder.name});
        // A note deleted meanwhile is in no folder.
        auto isMember = [&store, id](const QUuid &folderID) {
            // Looked up afresh at each call, so the answer follows the store and not the last
            // snapshot.
            const std::optional<NoteRecord> note = store.noteByID(id);
            return note && note->folderIDs.contains(folderID);
        };
        auto toggle = [&store, id](const QUuid &folderID, bool wasMember) {
            if (wasMember)
                store.removeNotesFromFolder({id}, folderID);
            else
                store.addNotesToFolder({id}, folderID);
        };
        auto *picker = new QWidgetAction(menu);
        // The action takes ownership of the picker and the menu owns the action, so both go when
        // the menu is deleted.
        picker->setDefaultWidget(new FolderMultiPickerView(rows, isMember, toggle));
        menu->addAction(picker);
        menu->addSeparator();
    }
    NotePopoverHost &host = m_host;
    // The tinted row acts after the menu has closed, so the prompt does not open inside it.
    const auto newFolder = [&host, id] { host.newFolderFromPopover(id); };
    TintedMenus::makeTintedMenuItem(*menu, tr("New Folder…"), QStringLiteral("folder.badge.plus"),
                                    m_shown.menuTint, newFolder, host.scheduler());
    TintedMenus::equalizeTintedMenuWidths(*menu);
    RowPlaceLog::logWhenShown(*menu);
    return menu;
}

void PopoverQuickActions::commitOrder(const QList<NoteToolbarIcon> &icons)
{
    NoteStore &store = m_host.store();
    // The whole set of preferences is copied, only the icon order is replaced in it, and the set
    // is stored again, which keeps the other settings. The order is saved as raw enum values.
    AppPreferences preferences = store.preferences();
    preferences.noteToolbarIconOrder.clear();
    for (NoteToolbarIcon icon : icons)
        preferences.noteToolbarIconOrder.append(Enums::rawValue(icon));
    store.setPreferences(std::move(preferences));
}
