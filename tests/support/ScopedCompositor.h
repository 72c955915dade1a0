#pragma once

#include "platform/desktop/CompositorWatch.h"

// For the test's length a compositor runs, or none does, as the desktop would say; the offscreen
// platform has one. The state before comes back at the end.
class ScopedCompositor
{
public:
    explicit ScopedCompositor(bool active) : m_before(CompositorWatch::shared().isActive())
    {
        CompositorWatch::shared().setActive(active);
    }
    ~ScopedCompositor() { CompositorWatch::shared().setActive(m_before); }
    ScopedCompositor(const ScopedCompositor &) = delete;
    ScopedCompositor &operator=(const ScopedCompositor &) = delete;

    void set(bool active) { CompositorWatch::shared().setActive(active); }

private:
    bool m_before;
};
