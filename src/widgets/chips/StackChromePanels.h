#pragma once

#include "widgets/chips/StackChromePanel.h"

// The chrome windows of a stack that its window ordering knows by kind. Their content comes
// with the chrome itself.

// The strips of a compressed stack: one for the whole pile and one per member. Each first
// shows by being ordered above its member window.
class StackHandleStripPanel : public StackChromePanel
{
    Q_OBJECT

public:
    using StackChromePanel::StackChromePanel;
};

class StackMemberStripPanel : public StackChromePanel
{
    Q_OBJECT

public:
    using StackChromePanel::StackChromePanel;
};

// The stack's action rail; it counts as one of the stack's own windows.
class StackActionRailPanel : public StackChromePanel
{
    Q_OBJECT

public:
    using StackChromePanel::StackChromePanel;
};
