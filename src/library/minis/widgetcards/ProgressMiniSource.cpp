/*
 * Answers what a progress mini shows right now, by combining its own copy of the preview with the
 * live view state. The state is looked up by object ID on each call, so a drag's change is there
 * at the next read. The context is held by reference and has to outlive the source.
 */
#include "library/minis/widgetcards/ProgressMiniSource.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/minis/MiniViewState.h"
#include "model/previews/minis/ProgressMiniRules.h"

ProgressMiniSource::ProgressMiniSource(CardBodyContext &context, StructuredCardPreview preview)
    : m_context(context), m_preview(std::move(preview))
{}

MiniViewState &ProgressMiniSource::state() const
{
    return m_context.miniState(m_preview.objectID);
}

double ProgressMiniSource::amount() const
{
    const MiniViewState &shared = state();
    return ProgressMiniRules::shownAmount(m_preview, shared.scrubbingProgress,
                                          shared.committedProgress);
}

double ProgressMiniSource::denominator() const
{
    return ProgressMiniRules::denominator(m_preview);
}

double ProgressMiniSource::fraction() const
{
    return ProgressMiniRules::barFraction(amount(), denominator());
}
