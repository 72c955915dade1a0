#pragma once

#include "platform/input/GlobalHotKeyService.h"
#include "windows/services/GlobalShortcutRegistry.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <functional>

class Scheduler;

// The user's global shortcuts: which key runs which action, whether the program comes forward
// first, the pause while the preferences record a new shortcut, and the shortcuts whose keys
// another program holds, asked for again on request.
class GlobalShortcutManager : public QObject, public GlobalShortcutRegistry
{
    Q_OBJECT
public:
    GlobalShortcutManager(GlobalHotKeyService &hotKeys, Scheduler &scheduler,
                          QObject *parent = nullptr);

    // Replaces every binding and key, and ends a pause for capture. One key combination is
    // grabbed once, for the last binding that uses it; a key that cannot be had is logged and the
    // others are still bound. Those another program holds are kept to be told and tried again.
    void registerBindings(const QList<GlobalShortcutBinding> &bindings) override;
    QList<TakenGlobalShortcut> takenByOtherPrograms() const override;
    void retryTakenShortcuts() override;
    // Releases every key while a shortcut is recorded; presses meanwhile do nothing.
    void pauseForCapture() override;

    bool isPausedForCapture() const override { return m_pausedForCapture; }
    // Whether the program was in front when the latest shortcut was pressed.
    bool appWasAlreadyActive() const { return m_appWasAlreadyActive; }
    // Ids that hold a key now.
    QList<quint32> boundIds() const { return m_boundIds; }

    // How the program is brought forward and asked whether it is; the desktop's by default.
    void setActivation(std::function<bool()> isActive, std::function<void()> activate);

private:
    struct Registration
    {
        std::function<void(GlobalShortcutInvocation)> action;
        bool activatesApp = false;
        bool permitsDragPreservation = false;
    };

    struct Taken
    {
        quint32 id = 0;
        HotKeyChord chord;
        TakenGlobalShortcut shortcut;
    };

    void handlePress(quint32 id, bool mouseButtonHeld);
    // Binds the id to the chord; false only when another program holds it.
    bool grab(quint32 id, HotKeyChord chord);

    GlobalHotKeyService &m_hotKeys;
    Scheduler &m_scheduler;
    QHash<quint32, Registration> m_registrations;
    QList<quint32> m_boundIds;
    QList<Taken> m_taken;
    std::function<bool()> m_isActive;
    std::function<void()> m_activate;
    bool m_pausedForCapture = false;
    bool m_appWasAlreadyActive = true;
};
