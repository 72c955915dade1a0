#pragma once

#include <QtGui/QFont>

// The symbol of a mini's step button, centred in its frame inside a ring of the same tint.
struct StepGlyph
{
    const char *symbolName = "plus";
    double pointSize = 9;
    QFont::Weight weight = QFont::DemiBold;
    double frameSize = 22;
    double symbolOpacity = 0.95;
    double ringOpacity = 0.45;
    double ringLineWidth = 1;
};

inline StepGlyph stepGlyph(bool increase)
{
    StepGlyph glyph;
    glyph.symbolName = increase ? "plus" : "minus";
    return glyph;
}
