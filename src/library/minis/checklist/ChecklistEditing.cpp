#include "library/minis/checklist/ChecklistEditing.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/checklist/ChecklistEditorFieldNode.h"
#include "model/previews/minis/ChecklistDraft.h"
#include "model/previews/minis/ChecklistMiniRules.h"
#include "model/previews/minis/MiniColors.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QCoreApplication>

namespace {

using Item = StructuredCardPreview::ChecklistItemPreview;

constexpr double fieldPointSize = 10;

bool intercepted(const StructuredCardMiniView &mini)
{
    return mini.interceptsObjectEdit && mini.interceptsObjectEdit();
}

void endEditing(MiniViewState &state)
{
    state.editingChecklistItem.reset();
    state.addingChecklistItem = false;
    state.checklistTextFocused = false;
}

const Item *editedItem(const StructuredCardMiniView &mini, const MiniViewState &state)
{
    if (!state.editingChecklistItem)
        return nullptr;
    for (const Item &item : mini.preview.items) {
        if (item.id == state.editingChecklistItem)
            return &item;
    }
    return nullptr;
}

// What is open: the edited item, or none while adding.
bool isOpenFor(const MiniViewState &state, const std::optional<QUuid> &item)
{
    return item ? state.editingChecklistItem == item
                : state.addingChecklistItem && !state.editingChecklistItem;
}

// One field per edit started, so a field never carries over to another edit, nor to the same
// item's edit started again before a rebuild closed the old field.
QString fieldIdentity(const QUuid &objectID, const MiniViewState &state)
{
    const std::optional<QUuid> &item = state.editingChecklistItem;
    return objectID.toString(QUuid::WithoutBraces) + QLatin1Char('/') +
           (item ? item->toString(QUuid::WithoutBraces) : QStringLiteral("adding")) +
           QLatin1Char('/') + QString::number(state.checklistEditGeneration);
}

// The typed text in the colour of the item it becomes.
CardInlineEditor::Look fieldLook(const StructuredCardMiniView &mini, const Item *item)
{
    const ChecklistMiniRules::Colors colors = ChecklistMiniRules::colors(miniColorInputs(mini));
    const Rgb color = item && item->isChecked ? colors.completedText : colors.bodyText;
    return {Fonts::system(fieldPointSize), color.toQColor(),
            QCoreApplication::translate("FanCard", "Edit Checklist Item")};
}

// An end of the field's own edit; one that is over already (the focus going after a commit,
// a field outlived by its edit) finds nothing to end. The checklist shows it built again.
template<class End>
std::function<void()> ending(CardBodyContext &context, const QUuid &objectID,
                             const std::optional<QUuid> &item, End end)
{
    return [&context, objectID, item, end] {
        MiniViewState &state = context.miniState(objectID);
        if (!isOpenFor(state, item))
            return;
        context.requestRebuild();
        end(state);
    };
}

CardInlineEditor::Callbacks fieldCallbacks(CardBodyContext &context, const QUuid &objectID,
                                           const std::optional<QUuid> &item, qsizetype limit)
{
    auto fitted = [limit](const QString &text) {
        return ChecklistDraft::clamped(text, limit);
    };
    return {
        fitted,
        [&context, objectID, fitted](const QString &text) {
            context.miniState(objectID).checklistDraft = fitted(text);
        },
        ending(context, objectID, item, ChecklistEditing::commit),
        ending(context, objectID, item, ChecklistEditing::cancel),
        ending(context, objectID, item, ChecklistEditing::commit),
    };
}

// Commits what is open, here or in another checklist's field of the body (its focus goes to
// the new one), then opens the field as `open` sets it up. The commits may rebuild the body,
// the node that called included: only copies are read after them.
template<class Open> void beginEditing(CardBodyContext &context, const QUuid &objectID, Open open)
{
    if (CardInlineEditor *editor = context.inlineEditor())
        editor->focusLeaves();
    ChecklistEditing::commit(context.miniState(objectID));
    MiniViewState &state = context.miniState(objectID);
    open(state);
    ++state.checklistEditGeneration;
    state.checklistTextFocused = true;
    context.requestRebuild();
}

} // namespace

void ChecklistEditing::beginAdd(const StructuredCardMiniView &mini, CardBodyContext &context)
{
    if (intercepted(mini))
        return;
    beginEditing(context, mini.preview.objectID, [](MiniViewState &state) {
        state.addingChecklistItem = true;
        state.checklistDraft.clear();
    });
}

void ChecklistEditing::beginItemEdit(const StructuredCardMiniView &mini, CardBodyContext &context,
                                     const Item &item)
{
    if (intercepted(mini) || !item.id)
        return;
    beginEditing(context, mini.preview.objectID,
                 [itemID = *item.id, text = item.text](MiniViewState &state) {
                     state.editingChecklistItem = itemID;
                     state.checklistDraft = text;
                 });
}

void ChecklistEditing::commit(MiniViewState &state)
{
    // Last: the owner may rebuild the body and drop this state.
    if (const std::function<void()> report = takeCommit(state))
        report();
}

std::function<void()> ChecklistEditing::takeCommit(MiniViewState &state)
{
    const std::optional<FanObjectControl> control = ChecklistDraft::committed(
        state.editingChecklistItem, state.addingChecklistItem, state.checklistDraft);
    endEditing(state);
    if (!control || !state.checklistControlReport)
        return {};
    return [report = state.checklistControlReport, objectID = state.checklistObjectID,
            control = *control] {
        report(objectID, control);
    };
}

void ChecklistEditing::cancel(MiniViewState &state)
{
    endEditing(state);
}

std::unique_ptr<CardNode> ChecklistEditing::editorField(const StructuredCardMiniView &mini,
                                                        CardBodyContext &context)
{
    const QUuid objectID = mini.preview.objectID;
    const MiniViewState &state = context.miniState(objectID);
    const Item *item = editedItem(mini, state);
    const ChecklistEditorFieldNode::Field field{fieldIdentity(objectID, state),
                                                state.checklistDraft, fieldLook(mini, item),
                                                state.checklistTextFocused};
    const qsizetype limit = ChecklistDraft::limitFor(item ? item->text : QString());
    std::optional<QUuid> hover;
    if (mini.onInteractiveHover)
        hover = objectID;
    return std::make_unique<ChecklistEditorFieldNode>(
        context.inlineEditor(), field,
        fieldCallbacks(context, objectID, state.editingChecklistItem, limit), hover);
}
