#pragma once

#include "model/values/text/TextRange.h"

#include <optional>

class MirvoTextView;

// The selection one view remembers for the formatting commands that run while a menu or panel
// has the focus: the selection it last had, and the range an outside command set. Owned by the
// view.
class RememberedSelection
{
public:
    explicit RememberedSelection(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static RememberedSelection &of(const MirvoTextView &view);
    RememberedSelection(const RememberedSelection &) = delete;
    RememberedSelection &operator=(const RememberedSelection &) = delete;

    std::optional<TextRange> preserved() const { return m_preserved; }
    std::optional<TextRange> external() const { return m_external; }
    void setExternal(std::optional<TextRange> range) { m_external = range; }
    // Both ranges at once.
    void remember(std::optional<TextRange> range);
    void forget() { remember(std::nullopt); }
    // The range formatting commands act on: the selection, else the range remembered while a
    // menu or panel had the focus; empty when there is none.
    TextRange formattingTarget() const;

private:
    MirvoTextView &m_view;
    std::optional<TextRange> m_preserved;
    std::optional<TextRange> m_external;
};
