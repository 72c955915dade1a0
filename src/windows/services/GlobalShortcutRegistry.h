#pragma once

#include "model/preferences/CapturedShortcut.h"

#include <QtCore/QList>
#include <functional>
#include <optional>

struct GlobalShortcutInvocation
{
    // A mouse button was held at the press and the binding permits it: the program was not
    // brought forward, so a drag in progress goes on.
    bool preservesMouseDrag = false;
    // The program was the active one when the key fired.
    bool appWasActive = false;
};

struct GlobalShortcutBinding
{
    quint32 id = 0;
    std::optional<CapturedShortcut> shortcut; // none: the action stays, without a key
    std::function<void(GlobalShortcutInvocation)> action;
    bool activatesApp = false;
    bool permitsDragPreservation = false;
    // What the user calls it ("New Note (Global)"), for telling them another program holds its
    // keys.
    QString name;
};

// A shortcut whose keys another program held when they were last asked for.
struct TakenGlobalShortcut
{
    QString name;
    CapturedShortcut shortcut;

    bool operator==(const TakenGlobalShortcut &) const = default;
};

// Where the window manager hands the user's global shortcuts; the application shell grabs
// the keys.
class GlobalShortcutRegistry
{
public:
    virtual ~GlobalShortcutRegistry() = default;

    // Replaces every binding and key.
    virtual void registerBindings(const QList<GlobalShortcutBinding> &bindings) = 0;
    // Releases every key while a new shortcut is recorded; the next registration ends it.
    virtual void pauseForCapture() = 0;
    // While a new shortcut is recorded, the program's own shortcut keys stand aside too.
    virtual bool isPausedForCapture() const = 0;

    // The shortcuts of the last registration another program holds the keys of, in the order
    // they were bound.
    virtual QList<TakenGlobalShortcut> takenByOtherPrograms() const = 0;
    // Asks again for those keys, which their programs may have let go of; the rest stay bound.
    virtual void retryTakenShortcuts() = 0;
};
