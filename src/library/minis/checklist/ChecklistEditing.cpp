#include "library/minis/checklist/ChecklistEditing.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"

void ChecklistEditing::beginAdd(const StructuredCardMiniView &, CardBodyContext &) {}

void ChecklistEditing::beginItemEdit(const StructuredCardMiniView &, CardBodyContext &,
                                     const StructuredCardPreview::ChecklistItemPreview &)
{}

void ChecklistEditing::commit(MiniViewState &) {}

void ChecklistEditing::cancel(MiniViewState &) {}

std::unique_ptr<CardNode> ChecklistEditing::editorField(const StructuredCardMiniView &,
                                                        CardBodyContext &)
{
    return std::make_unique<CardPaintNode>(QSizeF(0, 16), [](QPainter &, const QSizeF &) {});
}
