/*
 * Carries the stored preferences out to the desktop: start at login, the global shortcuts, the
 * menu bar icon and the dark-mode flag. Each method reads the store afresh and passes on what it
 * finds, so running one again after a preference changes is enough to apply it. The shell's hooks
 * may be empty and are tested before use. Only the dark-mode path writes back to the store, and
 * only on a real change.
 */
#include "windows/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "windows/GlobalShortcutRegistry.h"
#include "windows/NoteWindow.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

namespace {

// The values are explicit, so reordering the entries does not renumber a binding.
enum HotKeyID : quint32 {
    newNoteHotKey = 1,
    peekNoteHotKey = 4,
    fullPictureHotKey = 6,
    stackNotesHotKey = 8
};

// An empty shortcut becomes no shortcut at all; its binding is still listed, just without a key.
std::optional<CapturedShortcut> bound(const CapturedShortcut &shortcut)
{
    return shortcut.isEmpty() ? std::nullopt : std::optional(shortcut);
}

// Option-F alone is served only while the program is in front, never grabbed globally.
bool isOptionF(const CapturedShortcut &shortcut)
{
    // The modifiers must equal Option exactly: with Shift added the test fails and the shortcut is
    // registered like any other.
    return shortcut.keyCode == 3 && shortcut.modifierRawValue == CapturedShortcut::optionBit;
}

// The commands behind these keys do not exist on this desktop yet: the press is logged.
std::function<void(GlobalShortcutInvocation)> unavailable(const char *command)
{
    // The handler keeps the pointer, not a copy of the text, so callers must pass string literals.
    return [command](GlobalShortcutInvocation) {
        qCInfo(lcShortcuts) << "global shortcut for" << command << "pressed; not available";
    };
}

} // namespace

void NoteWindowManager::applyShortcutPreferences()
{
    const AppPreferences &preferences = m_store.preferences();
    if (m_shell.setLaunchAtLogin)
        m_shell.setLaunchAtLogin(preferences.launchAtLogin);
    // The login setting is applied above this return, so a shell without a shortcut registry still
    // gets it.
    if (!m_shell.globalShortcuts)
        return;
    // Turns null when the manager is destroyed, so a handler run after that does nothing.
    QPointer<NoteWindowManager> self(this);
    QList<GlobalShortcutBinding> bindings;
    bindings.append({newNoteHotKey, bound(preferences.newNoteGlobalShortcut),
                     [self](GlobalShortcutInvocation) {
                         if (self)
                             self->performNewNoteCommand(true, true);
                     },
                     true, false});
    bindings.append({peekNoteHotKey, bound(preferences.peekNoteShortcut), unavailable("Peek Note"),
                     isLegacyFullscreenPeekActivation(), true});
    const CapturedShortcut &fullPicture = preferences.fullPictureShortcut;
    bindings.append({fullPictureHotKey, isOptionF(fullPicture) ? std::nullopt : bound(fullPicture),
                     unavailable("Full Picture"), false, false});
    bindings.append({stackNotesHotKey, bound(preferences.stackNotesShortcut),
                     unavailable("Stack Notes"), false, false});
    m_shell.globalShortcuts->registerBindings(bindings);
}

void NoteWindowManager::applyMenuBarPresence()
{
    if (m_shell.setMenuBarVisibility)
        m_shell.setMenuBarVisibility(true);
    if (m_shell.applyMenuBarIcon)
        m_shell.applyMenuBarIcon(m_store.preferences().menuBarIcon);
}

void NoteWindowManager::syncDarkModeWithSystem()
{
    if (!m_store.preferences().themeFollowsSystem)
        return;
    // The desktop's palette is the appearance this toolkit version can read.
    const bool systemIsDark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    // Lightness runs from 0 to 255: a window colour of #303030 gives 48 and counts as dark,
    // #f0f0f0 gives 240 and counts as light.
    if (m_store.preferences().isDarkMode != systemIsDark)
        setDarkMode(systemIsDark);
}

void NoteWindowManager::setDarkMode(bool dark)
{
    // Edits a copy and hands it back whole, so the other preferences are stored unchanged.
    AppPreferences preferences = m_store.preferences();
    if (preferences.isDarkMode == dark)
        return;
    preferences.isDarkMode = dark;
    m_store.setPreferences(std::move(preferences));
}
