/*
 * Binds key chords to actions through the hot key service and runs an action when its chord is
 * pressed. registerBindings rebuilds everything: it stores what each id does, picks one id per
 * chord and grabs it, and keeps the chords held elsewhere in m_taken for retryTakenShortcuts. A
 * press comes back as an id to handlePress, which looks up the registration and posts its action
 * to the scheduler. pauseForCapture drops the grabs but keeps the registrations; the next
 * registerBindings grabs again.
 */
#include "app/GlobalShortcutManager.h"

#include "app/instance/ApplicationActivation.h"
#include "model/values/Logging.h"
#include "platform/input/GlobalHotKeyService.h"
#include "platform/input/KeyCodeMap.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QMap>
#include <QtCore/QSet>

#include <utility>

namespace {

QString errorName(HotKeyError error)
{
    switch (error) {
    case HotKeyError::Unavailable:
        return QStringLiteral("unavailable");
    case HotKeyError::AlreadyTaken:
        return QStringLiteral("taken by another program");
    case HotKeyError::GrabFailed:
        return QStringLiteral("refused");
    }
    return {};
}

} // namespace

GlobalShortcutManager::GlobalShortcutManager(GlobalHotKeyService &hotKeys, Scheduler &scheduler,
                                             QObject *parent)
    : QObject(parent), m_hotKeys(hotKeys), m_scheduler(scheduler), m_isActive(isApplicationActive),
      m_activate(activateApplication)
{
    connect(&m_hotKeys, &GlobalHotKeyService::pressed, this, &GlobalShortcutManager::handlePress);
}

void GlobalShortcutManager::setActivation(std::function<bool()> isActive,
                                          std::function<void()> activate)
{
    m_isActive = std::move(isActive);
    m_activate = std::move(activate);
}

void GlobalShortcutManager::registerBindings(const QList<GlobalShortcutBinding> &bindings)
{
    m_pausedForCapture = false;
    m_registrations.clear();
    m_hotKeys.releaseAll();
    m_boundIds.clear();
    m_taken.clear();

    // Keyed by the chord so that a later binding of the same keys wins; ordered for stable logs.
    QMap<std::pair<quint16, quint8>, quint32> idByChord;
    QHash<quint32, HotKeyChord> chordById;
    for (const GlobalShortcutBinding &binding : bindings) {
        // Stored before the key is checked, so an id can have a registration and yet hold no key.
        m_registrations.insert(
            binding.id, {binding.action, binding.activatesApp, binding.permitsDragPreservation});
        if (!binding.shortcut || binding.shortcut->keyCode == CapturedShortcut::noKey)
            continue;
        const auto keyCode = KeyCodeMap::toX11KeyCode(binding.shortcut->keyCode);
        if (!keyCode) {
            qCWarning(lcShortcuts).noquote()
                << QStringLiteral("Hotkey registration failed id=%1: key %2 has no X11 key")
                       .arg(binding.id)
                       .arg(binding.shortcut->keyCode);
            continue;
        }
        const HotKeyChord chord{*keyCode,
                                KeyCodeMap::toX11ModifierMask(binding.shortcut->modifierRawValue)};
        // insert overwrites: if ids 3 and then 7 use the same chord, the map keeps 7 and no grab
        // is tried for 3.
        idByChord.insert({chord.modifiers, chord.keyCode}, binding.id);
        chordById.insert(binding.id, chord);
    }

    QSet<quint32> takenIDs;
    for (auto it = idByChord.cbegin(); it != idByChord.cend(); ++it) {
        if (!grab(it.value(), chordById.value(it.value())))
            takenIDs.insert(it.value());
    }
    // Walks the bindings again because only they carry the name and the shortcut; m_taken thus
    // follows their order, not that of the chords. An id in takenIDs has passed the shortcut check
    // above, which is why the optional can be dereferenced, given that each id belongs to one
    // binding.
    for (const GlobalShortcutBinding &binding : bindings) {
        if (takenIDs.contains(binding.id))
            m_taken.append({binding.id, chordById.value(binding.id),
                            {binding.name, *binding.shortcut}});
    }
}

void GlobalShortcutManager::retryTakenShortcuts()
{
    // A grab now would take back the very keys the pause released for recording.
    if (m_pausedForCapture)
        return;
    // Emptied first, then refilled with the chords still held elsewhere. One that now fails for
    // another reason drops out, since grab returns true for it.
    const QList<Taken> taken = std::exchange(m_taken, {});
    for (const Taken &shortcut : taken) {
        if (!grab(shortcut.id, shortcut.chord))
            m_taken.append(shortcut);
    }
}

QList<TakenGlobalShortcut> GlobalShortcutManager::takenByOtherPrograms() const
{
    QList<TakenGlobalShortcut> shortcuts;
    for (const Taken &taken : m_taken)
        shortcuts.append(taken.shortcut);
    return shortcuts;
}

bool GlobalShortcutManager::grab(quint32 id, HotKeyChord chord)
{
    const auto grabbed = m_hotKeys.grab(id, chord);
    if (grabbed) {
        m_boundIds << id;
        return true;
    }
    qCWarning(lcShortcuts).noquote() << QStringLiteral("Hotkey registration failed id=%1 error=%2")
                                            .arg(id)
                                            .arg(errorName(grabbed.error()));
    // True does not mean bound: Unavailable and GrabFailed also give true, as trying again is
    // meant only for a taken key. m_boundIds tells what is really held.
    return grabbed.error() != HotKeyError::AlreadyTaken;
}

void GlobalShortcutManager::pauseForCapture()
{
    // The flag also makes handlePress drop a press that was already on its way when the keys were
    // released.
    m_pausedForCapture = true;
    m_hotKeys.releaseAll();
    m_boundIds.clear();
}

void GlobalShortcutManager::handlePress(quint32 id, bool mouseButtonHeld)
{
    const auto it = m_registrations.constFind(id);
    if (m_pausedForCapture || it == m_registrations.cend()) {
        // Each press needs its resumeKeyboard, also when no action runs, or the keys typed after
        // it would go on waiting.
        m_hotKeys.resumeKeyboard();
        return;
    }
    // A copy, since registerBindings may clear the hash before the posted action runs.
    const Registration registration = *it;
    // Asked before m_activate, which would change the answer the action gets.
    const bool wasActive = m_isActive();
    const bool preservesMouseDrag = registration.permitsDragPreservation && mouseButtonHeld;
    // Bringing the program forward would end the drag the user is making.
    if (!preservesMouseDrag && registration.activatesApp)
        m_activate();
    // The action never runs inside the key handler. The keys typed after the shortcut wait
    // until it has run: a window it opens can take them first.
    m_scheduler.post(this, [this, registration, wasActive, preservesMouseDrag] {
        m_appWasAlreadyActive = wasActive;
        if (registration.action)
            registration.action({preservesMouseDrag, wasActive});
        m_hotKeys.resumeKeyboard();
    });
}
