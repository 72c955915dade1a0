/*
 * Holds the previewed opacities in one shared object and signals listeners only when a call really
 * changes them.
 */
#include "model/appearance/NoteLivePreviewState.h"

#include "model/values/AssignIfChanged.h"

#include <tuple>

NoteLivePreviewState &NoteLivePreviewState::shared()
{
    // Allocated once and not deleted, so it outlives static destruction at exit.
    static NoteLivePreviewState *instance = new NoteLivePreviewState;
    return *instance;
}

void NoteLivePreviewState::setPreview(const QUuid &noteID, std::optional<double> opacity,
                                      std::optional<double> textOpacity)
{
    const auto before = std::tuple(m_noteID, m_opacity, m_textOpacity);
    // The reset has to come before the new values are stored. After note A at opacity 0.5, a call
    // for note B with only a text opacity leaves the opacity empty.
    if (assignIfChanged(m_noteID, noteID)) {
        m_opacity.reset();
        m_textOpacity.reset();
    }
    if (opacity)
        m_opacity = opacity;
    if (textOpacity)
        m_textOpacity = textOpacity;
    if (before != std::tuple(m_noteID, m_opacity, m_textOpacity))
        Q_EMIT changed();
}

void NoteLivePreviewState::clear()
{
    if (!m_noteID && !m_opacity && !m_textOpacity)
        return;
    m_noteID.reset();
    m_opacity.reset();
    m_textOpacity.reset();
    Q_EMIT changed();
}
