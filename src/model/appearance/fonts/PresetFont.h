#pragma once

#include <QtGui/QFont>

enum class NoteFontStyle;

// The platform font of a preset style, sized in design points. "Rounded" has no face of its
// own on this desktop and is the system font.
QFont presetSystemFont(NoteFontStyle style, double points, QFont::Weight weight = QFont::Normal);
