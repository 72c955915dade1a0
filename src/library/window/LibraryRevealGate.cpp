/*
 * Decides when the window may be shown; a normal and a forced reveal share one flag, so whichever
 * comes first rules out the other.
 */
#include "library/window/LibraryRevealGate.h"

#include "model/values/Logging.h"

bool LibraryRevealGate::passAllowsReveal(const Pass &pass)
{
    if (m_didReveal)
        return false;
    // Stored even when the pass is refused, so forceReveal() can log what was missing.
    m_lastPass = pass;
    if (!pass.toolbarMeasured || !pass.contentReady)
        return false;
    // A toolbar rendered for an earlier width has to wait for a pass with the matching layout.
    if (pass.renderedLayout != LibraryToolbarLayout::forWidth(pass.windowWidth))
        return false;
    m_didReveal = true;
    return true;
}

bool LibraryRevealGate::forceReveal()
{
    if (m_didReveal)
        return false;
    m_didReveal = true;
    if (m_lastPass) {
        const bool layoutMatches =
            m_lastPass->renderedLayout == LibraryToolbarLayout::forWidth(m_lastPass->windowWidth);
        qCWarning(lcWindows).nospace()
            << "the library window was shown before it was ready: toolbar measured "
            << m_lastPass->toolbarMeasured << ", content ready " << m_lastPass->contentReady
            << ", toolbar matches the width " << layoutMatches;
    } else {
        qCWarning(lcWindows) << "the library window was shown before its top bar was laid out";
    }
    return true;
}
