#pragma once

#include "model/onboarding/OnboardingCalloutGeometry.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <memory>
#include <optional>

class OnboardingSpringTourBubblePanel;
class QEasingCurve;
class Scheduler;

// The tour's imitation Spring, shown beside the note when no real Spring can be readied for
// the lesson: a Spring bubble with the badge "3" out of which a blue note, a gold stack and a
// green note fly into a column and back. It touches no real Spring. Every present, expand,
// collapse and hide raises the generation, so the delayed steps of an earlier one do nothing.
class OnboardingSpringTourDemoController final : public QObject
{
    Q_OBJECT

public:
    static constexpr double anchorFadeSeconds = 0.18;
    static constexpr double expandDelaySeconds = 0.16;
    static constexpr double memberFlySeconds = 0.28;
    static constexpr double memberStaggerSeconds = 0.035;
    static constexpr double collapseSeconds = 0.2;
    static constexpr double hideSeconds = 0.16;

    explicit OnboardingSpringTourDemoController(Scheduler &scheduler, QObject *parent = nullptr);
    ~OnboardingSpringTourDemoController() override;

    // Shows the Spring bubble at the layout's anchor and, 0.16 s later, its members.
    void present(const OnboardingSpringDemoLayout::Result &layout, bool reduceMotion);
    void expand(bool animated);
    void collapse(bool animated);
    void toggle();
    void hide(bool animated);
    void bringToFront();

    OnboardingSpringTourBubblePanel &anchor() const { return *m_anchor; }
    const QList<OnboardingSpringTourBubblePanel *> &members() const { return m_members; }
    const std::optional<OnboardingSpringDemoLayout::Result> &layout() const { return m_layout; }
    bool isExpanded() const { return m_isExpanded; }
    int generation() const { return m_generation; }

private:
    // Moves the panel to `to` and fades it to `alpha` over the time given.
    void animate(OnboardingSpringTourBubblePanel &panel, const Point &to, double alpha,
                 double seconds, const QEasingCurve &easing);
    void orderOutMembers();

    Scheduler &m_scheduler;
    std::unique_ptr<OnboardingSpringTourBubblePanel> m_anchor;
    QList<OnboardingSpringTourBubblePanel *> m_members;
    std::optional<OnboardingSpringDemoLayout::Result> m_layout;
    bool m_isExpanded = false;
    int m_generation = 0;
};
