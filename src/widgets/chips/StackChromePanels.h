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

// The editor of the stack's title counts as one of the stack's own windows.
class StackTitleEditorPanel : public StackChromePanel
{
    Q_OBJECT

public:
    using StackChromePanel::StackChromePanel;
};
