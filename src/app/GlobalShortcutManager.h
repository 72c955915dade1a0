#pragma once

#include "model/CapturedShortcut.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <functional>
#include <optional>

class GlobalHotKeyService;
class Scheduler;

struct GlobalShortcutInvocation
{
    // A mouse button was held at the press and the binding permits it: the program was not
    // brought forward, so a drag in progress goes on.
    bool preservesMouseDrag = false;
};

struct GlobalShortcutBinding
{
    quint32 id = 0;
    std::optional<CapturedShortcut> shortcut; // none: the action stays, without a key
    std::function<void(GlobalShortcutInvocation)> action;
    bool activatesApp = false;
    bool permitsDragPreservation = false;
};

// The user's global shortcuts: which key runs which action, whether the program comes forward
// first, and the pause while the preferences record a new shortcut.
class GlobalShortcutManager : public QObject
{
    Q_OBJECT
public:
    GlobalShortcutManager(GlobalHotKeyService &hotKeys, Scheduler &scheduler,
                          QObject *parent = nullptr);

    // Replaces every binding and key, and ends a pause for capture. One key combination is
    // grabbed once, for the last binding that uses it; a key that cannot be had is logged and the
    // others are still bound.
    void registerBindings(const QList<GlobalShortcutBinding> &bindings);
    // Releases every key while a shortcut is recorded; presses meanwhile do nothing.
    void pauseForCapture();

    bool isPausedForCapture() const { return m_pausedForCapture; }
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

    void handlePress(quint32 id, bool mouseButtonHeld);

    GlobalHotKeyService &m_hotKeys;
    Scheduler &m_scheduler;
    QHash<quint32, Registration> m_registrations;
    QList<quint32> m_boundIds;
    std::function<bool()> m_isActive;
    std::function<void()> m_activate;
    bool m_pausedForCapture = false;
    bool m_appWasAlreadyActive = true;
};
