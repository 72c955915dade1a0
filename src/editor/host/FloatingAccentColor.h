#pragma once

#include <QtGui/QColor>

class QWidget;

// The colour an object view draws its accents in when it has none of its own: its override
// (FloatingObjectColorOverriding), else its note's text colour (custom, theme or sticky colour,
// the dark accent in dark mode), else the text colour of the text view it sits in, else the
// palette's text colour.
QColor floatingObjectAccentColor(const QWidget &view);
