#pragma once

#include "widgets/chips/StackChromePanel.h"

// The chrome windows of a stack that its window ordering knows by kind. Their content comes
// with the chrome itself.

// The editor of the stack's title counts as one of the stack's own windows.
class StackTitleEditorPanel : public StackChromePanel
{
    Q_OBJECT

public:
    using StackChromePanel::StackChromePanel;
};
