/*
 * Assembles a checklist row's content from left to right, with the text slot taking the width the
 * others leave. textSlot() picks one of four forms: the open edit field, a button around the text,
 * the bare text, or an empty gap. The button's action leads to ChecklistEditing::beginItemEdit(),
 * after which a rebuilt row shows the field instead.
 */
#include "library/minis/checklist/ChecklistItemRow.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/checklist/ChecklistBox.h"
#include "library/minis/checklist/ChecklistEditing.h"
#include "library/minis/checklist/ChecklistItemTextNode.h"
#include "library/minis/checklist/ChecklistPlainButton.h"
#include "platform/desktop/fonts/Fonts.h"

namespace {

using Item = StructuredCardPreview::ChecklistItemPreview;

constexpr double topLevelPoints = 10;
constexpr double subtaskPoints = 9.25;
constexpr double counterPoints = 7.5;
constexpr double counterGap = 3;

// A flexible gap: all the width offered, no height.
class GapNode final : public CardNode
{
public:
    QSizeF layout(double offeredWidth) override { return {std::max(0.0, offeredWidth), 0}; }
};

std::unique_ptr<CardNode> itemText(const ChecklistBuild &build, const Item &item)
{
    const ChecklistMiniRules::Colors &colors = build->colors;
    const QFont font = Fonts::system(item.indent > 0 ? subtaskPoints : topLevelPoints);
    const Rgb color = item.isChecked ? colors.completedText : colors.bodyText;
    std::optional<QColor> strike;
    if (item.isChecked)
        strike = colors.strikethrough.toQColor();
    return std::make_unique<ChecklistItemTextNode>(item.text, font, color.toQColor(), strike);
}

std::unique_ptr<CardNode> textSlot(const ChecklistBuild &build, const Item &item)
{
    const StructuredCardMiniView &mini = build->mini;
    if (item.id && mini.onObjectControlTap) {
        // item.id is known to be set here, so an unset editingChecklistItem cannot match it. An
        // item with empty text also passes this way and remains editable.
        if (build->state().editingChecklistItem == item.id)
            return ChecklistEditing::editorField(mini, build->context);
        ChecklistPlainButton::Setup setup;
        // Both are captured by copy because the click comes later; `item` is only a reference, and
        // its text becomes the draft.
        setup.action = [build, item] {
            ChecklistEditing::beginItemEdit(build->mini, build->context, item);
        };
        setup.name = ChecklistMiniRules::editItemLabel();
        if (mini.onChecklistItemToggle)
            setup.hoverIdentity = *item.id;
        // A version 5 UUID is computed from its inputs, so the text keeps the same press identity
        // across rebuilds, yet one distinct from the item's own id.
        setup.pressIdentity = QUuid::createUuidV5(*item.id, QStringLiteral("text"));
        return std::make_unique<ChecklistPlainButton>(itemText(build, item), std::move(setup));
    }
    if (!item.text.isEmpty())
        return itemText(build, item);
    // An empty item that cannot be edited still needs something to fill the slot, or the counter
    // would move left towards the box.
    return std::make_unique<GapNode>();
}

std::unique_ptr<CardNode> subtaskCounter(const ChecklistBuild &build, const Item &item)
{
    QFont font = Fonts::monospaced(counterPoints, QFont::Medium);
    auto text =
        std::make_unique<MiniTextLineNode>(ChecklistMiniRules::subtaskCounterText(item), font,
                                           build->colors.accent.withAlpha(0.56).toQColor());
    // This gap adds to the row's slotSpacing: 7 + 3 puts the counter 10 after the text slot.
    return std::make_unique<CardInsetNode>(std::move(text), QMarginsF(counterGap, 0, 0, 0));
}

} // namespace

std::unique_ptr<CardNode> ChecklistItemRow::make(const ChecklistBuild &build, const Item &item,
                                                 int index)
{
    auto row = std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, slotSpacing,
                                               CardStackNode::Alignment::center);
    row->add(ChecklistBox::slot(build, item, index));
    row->add(textSlot(build, item), true);
    if (item.subtaskCount > 0)
        row->add(subtaskCounter(build, item));
    return row;
}
