#pragma once

#include "model/previews/fan/FanObjectControl.h"
#include "model/values/Rgb.h"
#include "widgets/CardSymbols.h"

#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <functional>
#include <memory>

class CardBodyContext;
struct MiniColorInputs;
class CardNode;
struct StructuredCardMiniView;

// One button of a mini: what it reports, what assistive technologies call it and its plate.
struct MiniControlButton
{
    FanObjectControl control;
    QString label;
    double plateRadius = 0;
    double baseOpacity = 0;
    // Takes part in hold-to-repeat (the step buttons).
    bool repeats = false;
    // Acts here instead of reporting the control (the checklist's add control opens its field).
    std::function<void()> actsInstead;
};

namespace MiniControls {

// `glyph` on a rounded plate in the mini's accent that lights up under the pointer (fading in
// and out over 0.12 s) and takes the pointer over the whole plate, reporting its control through
// the mini's `onObjectControlTap`; without that callback the bare glyph.
std::unique_ptr<CardNode> objectControlButton(const StructuredCardMiniView &mini,
                                              CardBodyContext &context,
                                              const MiniControlButton &button,
                                              std::unique_ptr<CardNode> glyph);
// `label` with 3 pt of room on every side, so the plate around it rings it.
std::unique_ptr<CardNode> paddedControlLabel(std::unique_ptr<CardNode> label);

// `symbol` of `points` centred in `size`, in `tint` at `restingOpacity`, or at `hoveredOpacity`
// while the pointer is on the mini's button of `control`.
struct HoverGlyph
{
    CardSymbols::Symbol symbol;
    double points = 0;
    QSizeF size;
    Rgb tint;
    double restingOpacity = 0;
    double hoveredOpacity = 0;
};
std::unique_ptr<CardNode> hoverGlyph(const StructuredCardMiniView &mini, CardBodyContext &context,
                                     const FanObjectControl &control, const HoverGlyph &glyph);
// `glyph` for the button's control on the button's plate: the usual look of a glyph button.
std::unique_ptr<CardNode> hoverGlyphButton(const StructuredCardMiniView &mini,
                                           CardBodyContext &context,
                                           const MiniControlButton &button,
                                           const HoverGlyph &glyph);

// Who a press on the mini's button of `control` stands for: the same in every build of the body.
QUuid controlIdentity(const QUuid &objectID, const FanObjectControl &control);

// The plus or minus of a step button in its 22 pt ring, in `tint` (the mini's accessory tint).
std::unique_ptr<CardNode> stepGlyph(bool increase, const Rgb &tint);
// The minus or plus button of a clicker or progress bar reporting `control`: the step glyph on
// an 11 pt plate, repeating while held.
std::unique_ptr<CardNode> stepButton(const StructuredCardMiniView &mini, CardBodyContext &context,
                                     const MiniColorInputs &colors, FanObjectControl::Kind control,
                                     bool increase);

} // namespace MiniControls
