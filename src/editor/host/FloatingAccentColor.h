#pragma once

#include <QtGui/QColor>
#include <optional>

class QWidget;

// A view whose accents follow a colour of its own, when it has one.
class FloatingObjectColorOverriding
{
public:
    virtual ~FloatingObjectColorOverriding() = default;
    virtual std::optional<QColor> overrideColor() const = 0;
};

// The colour an object view draws its accents in when it has none of its own: its override,
// else its note's text colour (custom, theme or sticky colour, the dark accent in dark mode),
// else the text colour of the text view it sits in, else the palette's text colour.
QColor floatingObjectAccentColor(const QWidget &view);
