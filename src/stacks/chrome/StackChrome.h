#pragma once

#include "model/stacks/StackBarPlacement.h"

#include <QtCore/QList>
#include <functional>
#include <optional>

class NoteStack;
class QColor;
class QWidget;
class StackBarPanel;
class StackChromePeers;
class StackRoom;
struct Rect;
struct ScreenInfo;

// The chrome around a pile: its stack bar (made, placed, slid and faded), the colours the bar
// and the stack's bubble take from the pile's last tucked note, whether the stack already is a
// folder, and the strips left on another desktop. A refresh with `immediate` applies at once;
// otherwise the bar slides and the rail follows over `duration` seconds. Reaches the stacks
// through StackRegistry and the features beside it through StackChromePeers. Main thread only.
class StackChrome final
{
public:
    StackChrome(const StackRoom &room, StackChromePeers &peers);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    void refreshStackChrome(NoteStack &stack, double duration, bool immediate);
    void removeStackChrome(NoteStack &stack);
    void fadeOutStackBar(NoteStack &stack);
    QColor stackBubbleAccentColor(const NoteStack &stack) const;
    QColor stackBarTintColor(const NoteStack &stack) const;
    bool isDarkAppearance() const;
    // A stack already is a folder when some folder files exactly its members; the stack menu
    // then has no "Save as Folder…".
    bool stackMatchesExistingFolder(const NoteStack &stack) const;
    // The placement is for the bar's fitted sizes on the screen's visible frame (the main
    // screen's without one, the pile's without either). The fade takes the bar's opacity to 0
    // over `seconds` (at once for none), ease-in, a horizontal bar sinking 6 pt as it goes;
    // `done` runs at its end.
    StackBarPlacement::Placement stackBarPlacement(const StackBarPanel &bar,
                                                   const std::optional<ScreenInfo> &screen,
                                                   bool verticalLock, const Rect &pile) const;
    void fadeStackBar(StackBarPanel &bar, double seconds, std::function<void()> done);

    // Strips left on another desktop.
    QList<QWidget *> offSpaceCatchers(const NoteStack &stack) const;
    // A chrome panel that stands on another desktop without being set to join every desktop.
    bool isChromeOnOtherDesktop(const QWidget &panel) const;
    bool representOffSpaceCatchers(NoteStack &stack);

private:
    StackChromePeers &m_peers;
};
