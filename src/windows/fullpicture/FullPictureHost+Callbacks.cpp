/*
 * Builds the set of callbacks through which the Full Picture's view, controller and state reach
 * the rest of the program. Changes of notes and folders go to the store, deletions to the room
 * that confirms them, layout choices to the preferences, and the bubble, tour and library to their
 * own owners. The callbacks hold the host through a QPointer, so a call that comes after it has
 * gone does nothing or returns a neutral answer. Two entries are set only if their target exists
 * when the set is built.
 */
#include "windows/fullpicture/FullPictureHost.h"

#include "model/note/NoteFolder.h"
#include "model/preferences/CapturedShortcut.h"
#include "model/preferences/PrefsTab.h"
#include "model/values/Identifier.h"
#include "platform/desktop/LinkOpener.h"
#include "store/NoteStore.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/fullpicture/FullPictureHostPeers.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/noteactions/CardNoteActions.h"
#include "windows/notes/NewNotes.h"
#include "windows/notes/NoteDeletion.h"
#include "windows/services/CrashReportSource.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/GlobalShortcutRegistry.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/PreferenceAssignment.h"
#include "windows/services/preferences/NotesForPreferences.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QKeyEvent>

namespace {

// Calls `act` with the room and the callback's arguments while the room is there, and
// does nothing once it has gone.
template<typename Act> auto whileFullPictureHostLives(QPointer<FullPictureHost> self, Act act)
{
    // The closure takes whatever arguments the callback has and returns nothing. A callback that
    // owes its caller a value can't use it and is written out below with its own answer for a host
    // that has gone.
    return [self, act](auto &&...arguments) {
        if (self)
            act(*self, std::forward<decltype(arguments)>(arguments)...);
    };
}

// A folder that belongs to nothing, for a folder made after the room went.
NoteFolder unstoredFullPictureFolder()
{
    // It gets a fresh id and creation time, so the caller has a well-formed folder in hand, but it
    // is not added to the store.
    NoteFolder folder;
    folder.id = Identifier::make();
    folder.createdAt = Date::now();
    return folder;
}

} // namespace

FullPictureOverviewCallbacks FullPictureHost::fullPictureCallbacks()
{
    using Host = FullPictureHost;
    using Completion = FullPictureOverview::Callbacks::Completion;
    // Captured by value in the closures below. The QPointer turns null when the host is destroyed,
    // which a plain this would not.
    const QPointer<FullPictureHost> self(this);
    const auto live = [self](auto act) {
        return whileFullPictureHostLives(self, std::move(act));
    };
    FullPictureOverview::Callbacks callbacks;

    // The view's.
    callbacks.onSelect =
        live([](Host &m, const QUuid &noteID) { m.selectFullPictureNote(noteID); });
    callbacks.onDeleteEmpty = live([](Host &m, const QUuid &noteID, Completion done) {
        // Goes through a check of the current record first, since the card may show an emptiness
        // the note no longer has.
        m.confirmDeleteEmptyFullPictureCard(noteID, std::move(done));
    });
    callbacks.onDeleteCard = live([](Host &m, const QUuid &noteID, Completion done) {
        m.m_windows.room<NoteDeletion>().confirmDeleteNote(noteID, false, std::move(done));
    });
    callbacks.onLayoutModeChange = live([](Host &m, FullPictureLayoutMode mode) {
        // Stored first, because applyLayoutModeChange is given no mode. The controller may be
        // null, as fullPictureDidDismiss moves it away; the choice is kept all the same.
        assignPreference(m.m_store, &AppPreferences::lastFullPictureMode, mode);
        if (m.m_fullPictureController)
            m.m_fullPictureController->applyLayoutModeChange();
    });
    callbacks.onFolderFilterChange = live([](Host &m, const FolderFilter &filter) {
        assignPreference(m.m_store, &AppPreferences::lastFullPictureFolderFilter, filter);
    });
    callbacks.onGridSizeChange = live([](Host &m, FullPictureGridSize size) {
        assignPreference(m.m_store, &AppPreferences::fullPictureGridSize, size);
    });
    callbacks.onSetNoteFolder =
        live([](Host &m, const QUuid &noteID, const std::optional<QUuid> &folderID) {
            // No folder id means the note leaves every folder it is in.
            if (folderID)
                m.m_store.addNotesToFolder({noteID}, *folderID);
            else
                m.m_store.removeNotesFromAllFolders({noteID});
        });
    callbacks.onCreateFolder = [self](const QString &name) {
        // The caller needs a folder back in either case, so a host that has gone still yields one.
        // The nullopt passes no colour or other extra to the store.
        return self ? self->m_store.createFolder(name, std::nullopt) : unstoredFullPictureFolder();
    };
    callbacks.onRenameFolder = live([](Host &m, const QUuid &folderID, const QString &name) {
        m.m_store.renameFolder(folderID, name);
    });
    callbacks.onDeleteFolder = live([](Host &m, const QUuid &folderID, Completion done) {
        m.m_windows.room<NoteDeletion>().confirmDeleteFolder(folderID, std::move(done));
    });
    callbacks.onReorderFolder =
        live([](Host &m, const QUuid &folderID, const std::optional<QUuid> &targetID) {
            m.m_store.moveFolder(folderID, targetID);
        });
    callbacks.onSetFolderColor =
        live([](Host &m, const QUuid &folderID, const std::optional<QString> &hex) {
            m.m_store.setFolderColor(folderID, hex);
        });
    callbacks.onOpenFolderAsStack =
        live([](Host &m, const QUuid &folderID) { m.openFolderAsStack(folderID); });
    callbacks.onCardAction = live([](Host &m, const QUuid &noteID, GridCardAction action) {
        m.handleFullPictureCardAction(noteID, action);
    });
    // Two writes, one per offset.
    callbacks.onSidebarMove = live([](Host &m, QSizeF offset) {
        assignPreference(m.m_store, &AppPreferences::gridSidebarOffsetX, offset.width());
        assignPreference(m.m_store, &AppPreferences::gridSidebarOffsetY, offset.height());
    });
    callbacks.onCreateNote =
        live([](Host &m) { m.m_windows.room<NewNotes>().makeNoteInFullPicture(); });
    // Tested while the set is built: without a library action the callback stays empty, and the
    // view can tell that there is nothing to open. The action is tested again after the hide, when
    // it may have gone.
    if (m_shell.application.openLibrary)
        callbacks.onOpenLibrary = live([self](Host &m) {
            // Gone already: the library stays closed.
            m.hideFullPicture(fullPictureViewHideSeconds, [self] {
                if (self && self->m_shell.application.openLibrary)
                    self->m_shell.application.openLibrary();
            });
        });
    // Also decided once, while the set is built; otherwise onOpenFanSettings stays empty.
    if (m_windows.canOpenPreferences())
        callbacks.onOpenFanSettings = live([](Host &m) {
            m.m_windows.recordBreadcrumb(QStringLiteral("Fan Settings selected from Fan bar"));
            // The hide is started with no completion, so the settings open without waiting for it
            // to end.
            if (m.m_fullPictureController)
                m.m_fullPictureController->hide(fullPictureHideSeconds, {});
            // The tab has to be pending before the settings open, or they could come up on another
            // one.
            m.m_windows.room<NotesForPreferences>().setPendingPreferencesTab(PrefsTab::FullPicture);
            m.m_windows.libraryOpenSettings();
        });
    callbacks.onOpenAll = live([](Host &m) { m.openAllFullPictureNotes(); });
    callbacks.onViewDismiss =
        live([](Host &m) { m.hideFullPicture(fullPictureViewHideSeconds, {}); });
    // The bubble's host starts the hide itself, because it must mark the bubble as held before the
    // dismissal begins.
    callbacks.onCollapse =
        live([](Host &m) { m.m_windows.room<FanBubbleHost>().collapseFullPictureToFanBubble(); });
    callbacks.onRemoveNoteFromFolder =
        live([](Host &m, const QUuid &noteID, const QUuid &folderID) {
            m.m_store.removeNotesFromFolder({noteID}, folderID);
        });
    // A host that has gone answers false, as if the note did not exist.
    callbacks.noteExists = [self](const QUuid &noteID) {
        return self && self->m_store.noteExists(noteID);
    };
    callbacks.detectsReminders = [self] {
        return self && self->m_store.preferences().jotAutoDetectReminders;
    };
    callbacks.onFanQuickJotSubmitted =
        live([](Host &m) { m.m_windows.onboardingTour().noteFanQuickJotSubmitted(); });
    // The answer says whether the tour used the key; false leaves Escape to the caller.
    callbacks.onFanEscape = [self] {
        return self && self->m_windows.onboardingTour().handleFanEscape();
    };
    // What the program's key monitors take before any window: the in-front Full Picture toggle
    // (unless a shortcut is being recorded) and the new-note keys.
    callbacks.isAppShortcut = [self](const QKeyEvent &event) {
        if (!self)
            return false;
        // A reference to the store's own preferences, read at each key press, so a changed
        // shortcut counts at once.
        const AppPreferences &preferences = self->m_store.preferences();
        const GlobalShortcutRegistry *shortcuts = self->m_shell.application.globalShortcuts;
        // All three must hold for the toggle: the monitor is there, no capture is under way, and
        // the keys match. Without a shortcut registry no capture is assumed. During a capture the
        // toggle's keys are not claimed, but the new-note keys still are.
        const bool togglesFullPicture = self->hasAppLocalFullPictureMonitor() &&
                                        !(shortcuts && shortcuts->isPausedForCapture()) &&
                                        preferences.fullPictureShortcut.isPressedBy(event);
        return togglesFullPicture || preferences.newNoteLocalShortcut.isPressedBy(event);
    };

    // The controller's.
    callbacks.onDismiss = live([](Host &m) { m.fullPictureDidDismiss(); });
    // Comes before onDismiss: the bubble is readied while the hide begins, whereas onDismiss
    // retires the controller and updates the bubble once more at the end.
    callbacks.onDismissWillBegin =
        live([](Host &m) { m.m_windows.room<FanBubbleHost>().fullPictureWillDismiss(); });
    callbacks.onFanFocusCommitted =
        live([](Host &m, const QUuid &noteID) { m.m_windows.recordLastViewed(noteID); });
    // An empty answer means there is no origin to offer for this display.
    callbacks.fanOriginFor = [self](const ScreenInfo &screen) -> std::optional<Point> {
        return self ? self->fanPanelOrigin(screen) : std::nullopt;
    };
    callbacks.onFanMoved = live([](Host &m, Point origin, const ScreenInfo &screen) {
        m.storeFanPanelOrigin(origin, screen);
    });

    // The state's.
    callbacks.fanFullPreviewProvider =
        [self](const QUuid &noteID) -> std::optional<FanFullPreview> {
        return self ? self->fanFullPreviewForCard(noteID) : std::nullopt;
    };
    // True only when the item was really toggled; a host that has gone reports false, so the
    // caller does not take the change as made.
    callbacks.fanChecklistToggle = [self](const QUuid &noteID, const QUuid &checklistID,
                                          const QUuid &rowID) {
        return self && self->toggleFanChecklistItem(noteID, checklistID, rowID);
    };
    callbacks.quickJotCommit = [self](const QUuid &noteID, const QString &text, bool allowsNewNote,
                                      const std::optional<Date> &reminderDate,
                                      const std::optional<NoteReminderRecurrence> &recurrence) {
        // False tells the caller that the text was not taken, which is also the answer once the
        // host has gone.
        return self &&
               self->commitFanQuickJot(noteID, text, allowsNewNote, reminderDate, recurrence);
    };

    // A plain pointer without the guard the closures have, so it must not be used after the card
    // actions are gone.
    callbacks.cardActions = &m_cardNoteActions;
    // Through the program's one opener, which asks before any link but a web or mail one.
    callbacks.openLink = live([](Host &m, const QUrl &url) {
        // With no opener set, the link is dropped.
        if (m.m_shell.connections.linkOpener)
            m.m_shell.connections.linkOpener->openUrl(url);
    });
    return callbacks;
}
