#pragma once

#include <QtGui/QColor>
#include <optional>

class QWidget;

// The colour an object view draws its accents in: its own colour when it has one, else its
// note's text colour (custom, theme or sticky colour, the dark accent in dark mode), else the
// text colour of the text view it sits in, else the palette's text colour.
QColor floatingObjectAccentColor(const QWidget &view,
                                 const std::optional<QColor> &ownColor = std::nullopt);
