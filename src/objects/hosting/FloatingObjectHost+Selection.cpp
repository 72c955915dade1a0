#include "objects/hosting/FloatingObjectHost.h"

#include "editor/floating/FloatingSelection.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"

void FloatingObjectHost::setSelectHook(FloatingKind kind, std::function<void()> hook)
{
    // As with delete rules: the hook belongs to the kind's installed slot.
    slot(kind);
    m_kinds[floatingKindIndex(kind)].selectHook = std::move(hook);
}

void FloatingObjectHost::select(FloatingKind kind, const std::optional<QUuid> &id)
{
    const bool hadSelectAll = isFloatingSelectAllActive(m_textView);
    const bool hadMulti = !floatingMultiSelectedIDs(m_textView).isEmpty();
    FloatingSelection::of(m_textView).endFloatingGroupSelection();
    if (const auto &hook = m_kinds[floatingKindIndex(kind)].selectHook)
        hook();
    FloatingKindSlotBase &own = slot(kind);
    if (id && !hadSelectAll && !hadMulti && own.selectedID() == id)
        return;
    own.setSelectedID(id);
    if (!id) {
        // The shared states ended above; the other kinds keep theirs, but their views no
        // longer show select-all or the multi-selection.
        if (hadSelectAll || hadMulti)
            refreshSelectedStates();
        return;
    }
    for (FloatingKindSlotBase *other : installedSlots())
        if (other != &own && other->selectedID())
            other->setSelectedID(std::nullopt);
    refreshSelectedStates();
    if (onSingleSelection)
        onSingleSelection();
}

std::optional<std::pair<FloatingKind, QUuid>> FloatingObjectHost::selectedObject() const
{
    if (const auto selected = selectedObjectWithSlot())
        return std::pair{selected->kind, selected->id};
    return std::nullopt;
}

std::optional<FloatingObjectHost::SelectedObject> FloatingObjectHost::selectedObjectWithSlot() const
{
    for (FloatingKindSlotBase *s : installedSlots())
        if (const auto id = s->selectedID())
            return SelectedObject{*s, s->kind(), *id};
    return std::nullopt;
}

bool FloatingObjectHost::hasSelectedFloatingObject() const
{
    return selectedObject().has_value();
}

void FloatingObjectHost::deselectAll()
{
    for (FloatingKindSlotBase *s : installedSlots())
        s->setSelectedID(std::nullopt);
}

void FloatingObjectHost::markAllSelected()
{
    // The single selections Select All takes over, in this order; a selected checklist,
    // divider or folder shortcut stays selected, and tables keep theirs inside the table.
    using enum FloatingKind;
    static constexpr FloatingKind taken[] = {
        image, file,    video,     codeBlock, textBox,  noteReference, linkPreview, contactCard,
        shape, clicker, countdown, shortcut,  progress, mindMap,       focusTimer,
    };
    for (const FloatingKind kind : taken)
        if (FloatingKindSlotBase *s = installedSlot(kind))
            s->setSelectedID(std::nullopt);
    // Every view shows the Select All the caller has just set.
    refreshSelectedStates();
}

void FloatingObjectHost::refreshSelectedStates()
{
    for (FloatingKindSlotBase *s : installedSlots())
        s->refreshSelectedStates();
}
