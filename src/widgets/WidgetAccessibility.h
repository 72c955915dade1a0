#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// A pop-up control whose accessible value is a text of its own, such as its chosen item.
class AccessibleValueText
{
public:
    virtual ~AccessibleValueText() = default;
    virtual QString accessibleValueText() const = 0;
};

// A plain button whose accessible value is a text of its own, such as the state it stands for.
class AccessibleButtonValue
{
public:
    virtual ~AccessibleButtonValue() = default;
    virtual QString accessibleButtonValue() const = 0;
};

// A widget that assistive tools skip, such as an invisible strip over other controls.
class AccessiblyHidden
{
public:
    virtual ~AccessiblyHidden() = default;
};

// A toggle button that reads as "On" or "Off" and as checked while it is on.
class AccessibleOnOffToggle
{
public:
    virtual ~AccessibleOnOffToggle() = default;
};

// A self-drawn control that reads as a button: its press is the default action, and it may
// carry a value, a help text and named actions of its own ("Move Left").
class AccessibleActionable
{
public:
    virtual ~AccessibleActionable() = default;
    // Whether it acted.
    virtual bool accessibilityPress() = 0;
    virtual QString accessibleValueText() const { return {}; }
    virtual QString accessibleHelpText() const { return {}; }
    virtual QStringList accessibleNamedActions() const { return {}; }
    virtual void performAccessibleNamedAction(const QString &name) { Q_UNUSED(name) }
};

// Registers the accessible interfaces of the shared widgets: adjustable elements, item buttons
// that read as selected or not, buttons and pop-ups with a value, and decorations that assistive tools
// skip. Safe to call often.
namespace WidgetAccessibility {

void install();

} // namespace WidgetAccessibility
