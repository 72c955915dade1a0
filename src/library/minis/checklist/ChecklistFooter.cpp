/*
 * Builds the bottom of a checklist in one of two looks, chosen by the preview's background flag.
 * make() reads from the view state whether an item is being added and places either the edit field
 * or the add control. A click on the control goes to ChecklistEditing::beginAdd(), which, unless
 * the owner intercepts it, changes that state and requests a rebuild; the next make() then finds
 * the addition open and puts the field here. The number of hidden items decides whether a count is
 * shown.
 */
#include "library/minis/checklist/ChecklistFooter.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/MiniFittedLineNode.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniRuleNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/checklist/ChecklistEditing.h"
#include "model/previews/minis/MiniTexts.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"

#include <QtGui/QPainter>

namespace {

constexpr QMarginsF footerInsets(8, 4, 8, 4);
// The sides match footerInsets, so the count starts on the same left edge as the add label. With
// that label's 4 below and 2 here, the two stand 6 apart.
constexpr QMarginsF moreLineInsets(8, 2, 8, 4);
constexpr double labelPoints = 9;
constexpr double bandedPlusPoints = 8;
constexpr double labelSpacing = 4;
constexpr double addPlateRadius = 4;

std::unique_ptr<CardNode> plus(double points, const Rgb &color)
{
    const QColor shown = color.toQColor();
    return std::make_unique<CardPaintNode>(
        CardSymbols::naturalSize(points), [points, shown](QPainter &painter, const QSizeF &size) {
            CardSymbols::draw(painter, CardSymbols::Symbol::plus, QRectF(QPointF(), size).center(),
                              points, shown);
        });
}

std::unique_ptr<CardNode> label(const QString &text, const Rgb &color)
{
    return std::make_unique<MiniTextLineNode>(text, Fonts::system(labelPoints), color.toQColor());
}

// `child` across the whole width on the band.
std::unique_ptr<CardNode> onBand(std::unique_ptr<CardNode> child, const Rgb &band)
{
    // The filling stack makes the band span the footer even when the child is narrower.
    auto across = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
    across->fillingWidth();
    across->add(std::move(child));
    MiniRoundedBoxNode::Look look;
    look.fill = band;
    return std::make_unique<MiniRoundedBoxNode>(std::move(across), look);
}

std::unique_ptr<CardNode> editorField(const ChecklistBuild &build)
{
    // The field uses the add control's insets, so it opens where the label stood.
    return std::make_unique<CardInsetNode>(
        ChecklistEditing::editorField(build->mini, build->context), footerInsets);
}

std::unique_ptr<CardNode> addControl(const ChecklistBuild &build, std::unique_ptr<CardNode> glyph)
{
    MiniControlButton button{FanObjectControl::of(FanObjectControl::Kind::checklistAddItem),
                             ChecklistMiniRules::addItemText(), addPlateRadius, 0, false};
    // The click comes long after this function has returned, so the action keeps its own copy of
    // `build`; a captured reference would dangle.
    button.actsInstead = [build] {
        ChecklistEditing::beginAdd(build->mini, build->context);
    };
    return MiniControls::objectControlButton(build->mini, build->context, button, std::move(glyph));
}

// The plus, "Add Item", and at the far end what the card leaves out.
std::unique_ptr<CardNode> addRow(const ChecklistBuild &build, int hiddenCount)
{
    const Rgb &color = build->colors.add;
    auto row = std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, labelSpacing,
                                               CardStackNode::Alignment::center);
    row->add(plus(bandedPlusPoints, color));
    const QString text = ChecklistMiniRules::addItemText();
    // The text takes the width the plus and the count leave over, which pushes the count to the
    // far end.
    row->add(std::make_unique<MiniFittedLineNode>([text] { return text; },
                                                  Fonts::system(labelPoints), color.toQColor(), 1,
                                                  MiniFittedLineNode::Width::filling),
             true);
    // At zero the row ends with the text, and no "0" label appears.
    if (hiddenCount >= 1)
        row->add(label(ChecklistMiniRules::hiddenCountText(hiddenCount), color));
    return onBand(std::make_unique<CardInsetNode>(std::move(row), footerInsets),
                  build->colors.band);
}

std::unique_ptr<CardNode> addLabel(const ChecklistBuild &build)
{
    const Rgb &color = build->colors.miniAccent;
    auto row = std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, labelSpacing,
                                               CardStackNode::Alignment::center);
    row->add(plus(labelPoints, color));
    row->add(label(ChecklistMiniRules::addItemText(), color));
    return std::make_unique<CardInsetNode>(std::move(row), footerInsets);
}

std::unique_ptr<CardNode> moreLine(const ChecklistBuild &build, int hiddenCount)
{
    return std::make_unique<CardInsetNode>(label(ChecklistMiniRules::hiddenCountText(hiddenCount),
                                                 build->colors.miniAccent.withAlpha(0.5)),
                                           moreLineInsets);
}

} // namespace

std::unique_ptr<CardNode> ChecklistFooter::make(const ChecklistBuild &build)
{
    // Only an addition brings the field here. While an existing item is edited, its own row holds
    // the field and the footer keeps the add control.
    const bool adding = build->state().addingChecklistItem;
    const int hiddenCount = MiniTexts::previewHiddenCount(build->preview());
    auto footer = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
    footer->fillingWidth();
    if (build->preview().checklistShowsBackground) {
        footer->add(std::make_unique<MiniRuleNode>(build->colors.rule, MiniRuleNode::hairline));
        // The count belongs to the add row in this look, so it goes away with the row while the
        // field is open.
        if (adding)
            footer->add(onBand(editorField(build), build->colors.band));
        else
            footer->add(addControl(build, addRow(build, hiddenCount)));
        return footer;
    }
    // The plain look has neither rule nor band; the field or control sits directly in the footer.
    footer->add(adding ? editorField(build) : addControl(build, addLabel(build)));
    // Being a line of its own, the count stays visible during an addition, unlike in the banded
    // look.
    if (hiddenCount >= 1)
        footer->add(moreLine(build, hiddenCount));
    return footer;
}
