#pragma once

#include "model/previews/StructuredCardPreview.h"

class CardBodyContext;
class MiniViewState;

// What the nodes of one progress mini read as they draw: the preview they were built from and
// the mini's view state, so a drag shows without rebuilding the tree.
class ProgressMiniSource
{
public:
    ProgressMiniSource(CardBodyContext &context, StructuredCardPreview preview);

    CardBodyContext &context() const { return m_context; }
    const StructuredCardPreview &preview() const { return m_preview; }
    MiniViewState &state() const;

    double amount() const;
    double denominator() const;
    double fraction() const;

private:
    CardBodyContext &m_context;
    StructuredCardPreview m_preview;
};
