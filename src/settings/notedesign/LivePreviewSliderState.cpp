/*
 * Keeps the values under drag in one program-wide object whose single signal carries no value, so
 * listeners read the fields back. An empty field means no drag, and readers then fall back on the
 * stored preference.
 */
#include "settings/notedesign/LivePreviewSliderState.h"

#include "model/values/AssignIfChanged.h"

LivePreviewSliderState &LivePreviewSliderState::shared()
{
    static LivePreviewSliderState state;
    return state;
}

void LivePreviewSliderState::setFontSize(std::optional<double> value)
{
    m_fontSize = value;
    Q_EMIT changed();
}

void LivePreviewSliderState::setOpacity(std::optional<double> value)
{
    m_opacity = value;
    Q_EMIT changed();
}

void LivePreviewSliderState::setTextOpacity(std::optional<double> value)
{
    m_textOpacity = value;
    Q_EMIT changed();
}

void LivePreviewSliderState::setNotePreviewHiddenForClose(bool hidden)
{
    if (assignIfChanged(m_hiddenForClose, hidden))
        Q_EMIT changed();
}

// Empties the three values with one signal and leaves the hidden flag as it is.
void LivePreviewSliderState::clear()
{
    m_fontSize.reset();
    m_opacity.reset();
    m_textOpacity.reset();
    Q_EMIT changed();
}
