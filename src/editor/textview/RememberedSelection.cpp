/*
 * Picks the range a formatting command acts on: a live selection first, then the range set from
 * outside, then the preserved one, passing over an empty range at each step.
 */
#include "editor/textview/RememberedSelection.h"

#include "editor/textview/MirvoTextView.h"

RememberedSelection::RememberedSelection(MirvoTextView &view) : m_view(view) {}

RememberedSelection &RememberedSelection::of(const MirvoTextView &view)
{
    return view.rememberedSelection();
}

void RememberedSelection::remember(std::optional<TextRange> range)
{
    m_preserved = range;
    m_external = range;
}

TextRange RememberedSelection::formattingTarget() const
{
    const TextRange selection = m_view.selectedRange();
    if (selection.length > 0)
        return selection;
    if (m_external && m_external->length > 0)
        return *m_external;
    if (m_preserved && m_preserved->length > 0)
        return *m_preserved;
    // Here the live range is a bare caret position of length 0.
    return selection;
}
