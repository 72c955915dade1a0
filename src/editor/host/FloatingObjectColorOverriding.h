#pragma once

#include <QtGui/QColor>
#include <optional>

// A view whose accents follow a colour of its own, when it has one.
class FloatingObjectColorOverriding
{
public:
    virtual ~FloatingObjectColorOverriding() = default;
    virtual std::optional<QColor> overrideColor() const = 0;
};
