#pragma once

#include "model/values/Geometry.h"
#include "settings/onboarding/OnboardingSpringTourBubbleView.h"

#include <QtWidgets/QWidget>

// The window of one imitation Spring bubble: frameless, translucent, over the desktop's own
// bubbles on every desktop, never taking the keyboard or the pointer. Origins are in the
// design's screen space.
class OnboardingSpringTourBubblePanel final : public QWidget
{
    Q_OBJECT

public:
    explicit OnboardingSpringTourBubblePanel(OnboardingSpringTourBubbleView::Style style);

    OnboardingSpringTourBubbleView &bubbleView() const { return *m_view; }
    Point origin() const;
    void setOrigin(const Point &origin);
    Rect frame() const;

private:
    OnboardingSpringTourBubbleView *m_view;
};
