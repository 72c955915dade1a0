#pragma once

#include "widgets/chips/StackChromePanel.h"

// The chrome windows of a stack that its window ordering knows by kind. Their content comes
// with the chrome itself.

// The stack's action rail, and the editor of its title; both count as the stack's own windows.
class StackActionRailPanel : public StackChromePanel
{
    Q_OBJECT

public:
    using StackChromePanel::StackChromePanel;
};

class StackTitleEditorPanel : public StackChromePanel
{
    Q_OBJECT

public:
    using StackChromePanel::StackChromePanel;
};
