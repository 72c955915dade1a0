/*
 * Keeps one window non-opaque with blur requested while the blur is strong enough to see. update()
 * and moveToWindow() only record what is wanted; syncWindow() then applies it or undoes it.
 */
#include "windows/window/NoteBackdropBlur.h"

#include "windows/window/NoteWindow.h"
#include "windows/window/PaperStyle.h"

#include <algorithm>
#include <cmath>

NoteBackdropBlur::~NoteBackdropBlur()
{
    dismantle();
}

void NoteBackdropBlur::update(double opacity, Material material)
{
    // Infinity becomes 0 here, not 1, and NaN never reaches the clamp, which would let it through.
    m_alpha = std::isfinite(opacity) ? std::clamp(opacity, 0.0, 1.0) : 0.0;
    m_material = material;
    m_requiresTransparentWindow = m_alpha > PaperStyle::blurVisibilityThreshold;
    syncWindow();
}

void NoteBackdropBlur::moveToWindow(NoteWindow *window)
{
    m_window = window;
    syncWindow();
}

void NoteBackdropBlur::dismantle()
{
    restoreWindow();
}

void NoteBackdropBlur::syncWindow()
{
    NoteWindow *window = m_window;
    if (!m_requiresTransparentWindow || !window) {
        restoreWindow();
        return;
    }
    if (m_configuredWindow != window) {
        restoreWindow();
        m_configuredWindow = window;
        // Read once per window, before it is made non-opaque; a later read would save the blur's
        // own setting as the original.
        m_originalWindowOpaque = window->isOpaque();
    }
    if (window->isOpaque())
        window->setOpaque(false);
    window->setBackdropBlurRequested(true);
}

void NoteBackdropBlur::restoreWindow()
{
    // Null when nothing was configured or the window has been destroyed, so repeated calls are
    // harmless.
    if (NoteWindow *window = m_configuredWindow) {
        window->setBackdropBlurRequested(false);
        if (m_originalWindowOpaque)
            window->setOpaque(*m_originalWindowOpaque);
    }
    m_configuredWindow = nullptr;
    m_originalWindowOpaque.reset();
}
