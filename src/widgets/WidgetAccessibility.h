#pragma once

#include <QtCore/QString>

// A pop-up control whose accessible value is a text of its own, such as its chosen item.
class AccessibleValueText
{
public:
    virtual ~AccessibleValueText() = default;
    virtual QString accessibleValueText() const = 0;
};

// A toggle button that reads as "On" or "Off" and as checked while it is on.
class AccessibleOnOffToggle
{
public:
    virtual ~AccessibleOnOffToggle() = default;
};

// Registers the accessible interfaces of the shared widgets: adjustable elements, item buttons
// that read as selected or not, pop-ups with a value, and decorations that assistive tools
// skip. Safe to call often.
namespace WidgetAccessibility {

void install();

} // namespace WidgetAccessibility
