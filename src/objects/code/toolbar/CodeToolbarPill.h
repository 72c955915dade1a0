#pragma once

#include "objects/code/toolbar/CodeToolbarGlyphs.h"

#include <QtCore/QList>
#include <QtGui/QFont>
#include <optional>

// One element of a pill label: a symbol, or the button's title when it has none. It is drawn
// at `opacity` of the text colour while the pill is lit, else at `dimOpacity`.
struct CodeToolbarPillPart
{
    std::optional<CodeToolbarSymbol> symbol;
    double points = 13;
    QFont::Weight weight = QFont::Medium;
    double opacity = 1;
    double dimOpacity = 1;
    std::optional<double> width; // a title's fixed width, elided to one line
};

// The shape of a toolbar label: its parts in a row, the gap between them, the side inset, the
// height and corner radius, or a square side. A pill with `activeFill` takes the active fill
// and border while active; one with `litOnHover` lights its parts under the pointer instead
// of while active.
struct CodeToolbarPill
{
    QList<CodeToolbarPillPart> parts;
    double gap = 6;
    double inset = 12;
    double height = 36;
    double radius = 9;
    std::optional<double> side;
    bool activeFill = false;
    bool litOnHover = false;
};

// The members of the family.
namespace CodeToolbarPills {

// A toggle's square label: 13-pt symbol, the active fill while on.
CodeToolbarPill iconLabel(CodeToolbarSymbol symbol);
// An icon menu's square label: 14-pt symbol, never an active fill.
CodeToolbarPill menuLabel(CodeToolbarSymbol symbol, bool litOnHover);
// A title and a chevron; the title takes `titleWidth` when one is given.
CodeToolbarPill dropdown(std::optional<double> titleWidth = std::nullopt);
// An icon and a title, the active fill while on.
CodeToolbarPill toggle(CodeToolbarSymbol symbol);
// The footer's small percent label.
CodeToolbarPill zoom();
// "Copy All" and the text size menu.
CodeToolbarPill copyAll();
CodeToolbarPill textSize();

} // namespace CodeToolbarPills
