#pragma once

#include "model/previews/StructuredCardPreview.h"

#include <functional>
#include <memory>

class CardBodyContext;
class CardNode;
class MiniViewState;
struct StructuredCardMiniView;

// Editing a checklist's items in place and adding new ones: one field and one draft shared by
// both, at most one of them open, every end of it committed or cancelled once. A commit reports
// to the owner, who may rebuild the body at once: callers touch nothing of their node after.
namespace ChecklistEditing {

// The add-item control was clicked: an open edit is committed, then an empty field opens.
void beginAdd(const StructuredCardMiniView &mini, CardBodyContext &context);
// A click on an item's text: an open edit is committed, then the item's text is the draft.
void beginItemEdit(const StructuredCardMiniView &mini, CardBodyContext &context,
                   const StructuredCardPreview::ChecklistItemPreview &item);
// Ends an open edit or addition, reporting it to the owner the last build named.
void commit(MiniViewState &state);
// Ends an open edit or addition and returns its report, bound to copies, for the caller to make
// once it touches nothing of the state or body any more; empty when nothing is reported.
[[nodiscard]] std::function<void()> takeCommit(MiniViewState &state);
// Ends an open edit or addition without a report; the draft stays.
void cancel(MiniViewState &state);
// The field, where the edited item's text or the add control stands.
std::unique_ptr<CardNode> editorField(const StructuredCardMiniView &mini, CardBodyContext &context);

} // namespace ChecklistEditing
