/*
 * Carries the stored preferences out to the parts that act on them: global shortcuts, modifier
 * double taps, launch at login, the menu bar icon and dark mode. Shortcuts are gathered into one
 * list and registered together, with handlers that reach the manager through a guarded pointer.
 * The theme sync compares the system with the stored preference and writes to the store only when
 * they differ.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/preferences/AppPreferences.h"
#include "model/preferences/JotOpeners.h"
#include "model/values/Logging.h"
#include "platform/desktop/DesktopAppearance.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/JotDoubleTapMonitor.h"
#include "windows/notes/NewNotes.h"
#include "windows/services/FullPictureShortcut.h"
#include "windows/services/GlobalShortcutRegistry.h"
#include "windows/services/JotBarControl.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/services/preferences/NotesForPreferences.h"
#include "windows/window/AppearanceCrossfade.h"
#include "windows/window/NoteWindow.h"

namespace {

// Each binding is registered under its own number, so a new one must not reuse a value.
enum HotKeyID : quint32 {
    newNoteHotKey = 1,
    peekNoteHotKey = 4,
    fullPictureHotKey = 6,
    stackNotesHotKey = 8,
    jotBarHotKey = 9
};

// An empty shortcut becomes nullopt, so its binding still goes into the list with its handler and
// name, but without a key.
std::optional<CapturedShortcut> bound(const CapturedShortcut &shortcut)
{
    return shortcut.isEmpty() ? std::nullopt : std::optional(shortcut);
}

} // namespace

void NoteWindowManager::applyShortcutPreferences()
{
    const AppPreferences &preferences = m_store.preferences();
    if (m_shell.setLaunchAtLogin)
        m_shell.setLaunchAtLogin(preferences.launchAtLogin);
    // The handlers are kept by the registry and the monitors, so they test this pointer instead of
    // assuming that the manager still exists.
    const QPointer<NoteWindowManager> self(this);
    const CapturedShortcut &fullPicture = preferences.fullPictureShortcut;
    if (m_shell.globalShortcuts) {
        QList<GlobalShortcutBinding> bindings;
        // First, so that a key the user gave one of the Shortcuts tab's rows wins over it.
        bindings.append({jotBarHotKey, bound(preferences.jotShortcut),
                         [self](GlobalShortcutInvocation) {
                             // The jot bar is tested at the time of the press, so the binding can
                             // be registered while there is no bar.
                             if (self && self->m_jotBar)
                                 self->m_jotBar->toggle();
                         },
                         false, false, tr("Jot Bar")});
        bindings.append({newNoteHotKey, bound(preferences.newNoteGlobalShortcut),
                         [self](GlobalShortcutInvocation) {
                             if (self)
                                 self->m_newNotes->performNewNoteCommand(true, true);
                         },
                         true, false, tr("New Note (Global)")});
        bindings.append({peekNoteHotKey, bound(preferences.peekNoteShortcut),
                         [self](GlobalShortcutInvocation invocation) {
                             if (self)
                                 self->peekShortcut().handlePeekCommand(invocation);
                         },
                         isLegacyFullscreenPeekActivation(), true, tr("Peek Note")});
        // A shortcut classed as app-local gets no global key here; the same value goes to the
        // app-local monitor further down.
        bindings.append(
            {fullPictureHotKey,
             isAppLocalFullPictureShortcut(fullPicture) ? std::nullopt : bound(fullPicture),
             [self](GlobalShortcutInvocation) {
                 if (self)
                     self->m_fullPictureHost->toggleFullPictureFromShortcut();
             },
             false, false, tr("Fan")});
        bindings.append({stackNotesHotKey, bound(preferences.stackNotesShortcut),
                         [self](GlobalShortcutInvocation) {
                             if (self)
                                 self->stackVisibleNotesFromShortcut();
                         },
                         false, false, tr("Stack Notes")});
        // The whole list goes over in one call, and the preferences side is told only after it
        // returns.
        m_shell.globalShortcuts->registerBindings(bindings);
        Q_EMIT m_notesForPreferences->globalShortcutsRegistered();
    }
    // Outside the block above, so this monitor and the double taps are set up even when the shell
    // offers no global shortcuts.
    m_fullPictureHost->installAppLocalFullPictureMonitor(fullPicture);
    m_modifierDoubleTapMonitor->start(preferences.fanDoubleTapModifier, [self] {
        if (self)
            self->m_fullPictureHost->toggleFullPictureFromShortcut();
    });
    m_jotDoubleTapMonitor->start(JotOpeners::of(preferences).doubleTap, [self] {
        if (self && self->m_jotBar)
            self->m_jotBar->toggle();
    });
}

void NoteWindowManager::applyMenuBarPresence()
{
    // Shown whatever the preferences say; only the icon is a choice.
    if (m_shell.setMenuBarVisibility)
        m_shell.setMenuBarVisibility(true);
    if (m_shell.applyMenuBarIcon)
        m_shell.applyMenuBarIcon(m_store.preferences().menuBarIcon);
}

void NoteWindowManager::syncDarkModeWithSystem()
{
    if (!m_store.preferences().themeFollowsSystem)
        return;
    const bool systemIsDark = DesktopAppearance::isDark();
    // Without this, a call that finds the theme already right would still run a crossfade.
    if (m_store.preferences().isDarkMode == systemIsDark)
        return;
    QList<QWidget *> noteWindows;
    for (const QPointer<NoteWindow> &noteWindow : std::as_const(m_windows)) {
        // The map holds guarded pointers, so a window already destroyed reads as null and is left
        // out.
        if (noteWindow)
            noteWindows.append(noteWindow);
    }
    // Started while the old theme is still in the preferences; setDarkMode must come after it, or
    // there would be no change left to fade across.
    crossfadeAppearance(noteWindows, darkModeTransitionMs);
    setDarkMode(systemIsDark);
    refreshDockIcon();
}

void NoteWindowManager::setDarkMode(bool dark)
{
    AppPreferences preferences = m_store.preferences();
    if (preferences.isDarkMode == dark)
        return;
    // Only this field of the copy changes, so the other preferences go back to the store as they
    // were.
    preferences.isDarkMode = dark;
    m_store.setPreferences(std::move(preferences));
}
