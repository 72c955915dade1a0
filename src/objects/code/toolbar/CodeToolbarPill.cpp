/*
 * Describes the looks of the toolbar's labels as plain data. Each function starts from the
 * defaults of CodeToolbarPill, lists its parts from left to right and changes only the measures
 * that differ. Nothing is drawn here, and no title text is held: a part without a symbol stands
 * for the button's own title.
 */
#include "objects/code/toolbar/CodeToolbarPill.h"

namespace CodeToolbarPills {

CodeToolbarPill iconLabel(CodeToolbarSymbol symbol)
{
    CodeToolbarPill pill;
    // The values follow the field order of CodeToolbarPillPart: symbol, points, weight, opacity
    // while lit, opacity while dim. Reordering those fields would silently swap the two opacities
    // in every list here.
    pill.parts = {{symbol, 13, QFont::DemiBold, 1.0, 0.8}};
    pill.side = 36;
    pill.activeFill = true;
    return pill;
}

CodeToolbarPill menuLabel(CodeToolbarSymbol symbol, bool litOnHover)
{
    CodeToolbarPill pill;
    pill.parts = {{symbol, 14, QFont::DemiBold, 1.0, 0.85}};
    pill.side = 36;
    pill.litOnHover = litOnHover;
    return pill;
}

CodeToolbarPill dropdown(std::optional<double> titleWidth)
{
    CodeToolbarPill pill;
    // Equal opacities keep a part the same whether the pill is lit or not. An empty titleWidth
    // leaves the title at its natural width.
    pill.parts = {{std::nullopt, 13, QFont::Medium, 0.88, 0.88, titleWidth},
                  {CodeToolbarSymbol::ChevronDown, 10, QFont::DemiBold, 0.55, 0.55}};
    return pill;
}

CodeToolbarPill toggle(CodeToolbarSymbol symbol)
{
    CodeToolbarPill pill;
    pill.parts = {{symbol, 12, QFont::DemiBold, 1.0, 0.78},
                  {std::nullopt, 13, QFont::Medium, 1.0, 0.78}};
    pill.activeFill = true;
    return pill;
}

CodeToolbarPill zoom()
{
    CodeToolbarPill pill;
    pill.parts = {{std::nullopt, 11.5, QFont::Medium, 0.7, 0.7},
                  {CodeToolbarSymbol::ChevronUpDown, 7.5, QFont::DemiBold, 0.45, 0.45}};
    pill.gap = 4;
    pill.inset = 8;
    pill.height = 22;
    pill.radius = 6;
    return pill;
}

CodeToolbarPill copyAll()
{
    CodeToolbarPill pill;
    pill.parts = {{CodeToolbarSymbol::Copy, 12, QFont::DemiBold, 0.88, 0.88},
                  {std::nullopt, 13, QFont::Medium, 0.88, 0.88}};
    return pill;
}

CodeToolbarPill textSize()
{
    CodeToolbarPill pill;
    pill.parts = {{CodeToolbarSymbol::TextSize, 12, QFont::DemiBold, 0.88, 0.88},
                  {std::nullopt, 13, QFont::DemiBold, 1.0, 1.0},
                  {CodeToolbarSymbol::ChevronDown, 10, QFont::DemiBold, 0.55, 0.55}};
    pill.inset = 10;
    return pill;
}

} // namespace CodeToolbarPills
