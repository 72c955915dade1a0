#pragma once

#include "objects/code/toolbar/CodeToolbarButton.h"
#include "widgets/WidgetAccessibility.h"

// Wrap Lines or Line Numbers: a toggle pill that reads "On" or "Off" to assistive tools. A
// class of its own, so that its accessible element is made for it and not for the pill.
class CodeSettingToggle final : public CodeToolbarButton, public AccessibleOnOffToggle
{
    Q_OBJECT

public:
    using CodeToolbarButton::CodeToolbarButton;
};
