#pragma once

#include "model/onboarding/OnboardingCalloutGeometry.h"

#include <QtCore/QString>
#include <optional>

class QRectF;

// What a tour callout shows and where its buttons go: the tour itself, or the fixed host the
// callout is measured with. Read and called on the main thread.
class OnboardingCalloutHost
{
public:
    virtual ~OnboardingCalloutHost() = default;

    virtual QString calloutTitle() const = 0;
    virtual QString calloutBody() const = 0;
    virtual std::optional<OnboardingCalloutArrow> calloutArrow() const = 0;
    virtual std::optional<QString> calloutDemoImageName() const = 0;
    virtual std::optional<Size> calloutDemoSize() const = 0;
    bool showsCalloutDemo() const { return calloutDemoSize().has_value(); }
    virtual bool canGoBack() const = 0;
    virtual int tourStepCount() const = 0;
    virtual int tourStepNumber() const = 0;

    virtual void advanceTour() = 0;
    virtual void skipToTourEnd() = 0;
    virtual void goBackInTour() = 0;
    virtual void skipFanQuickJot() = 0;
    virtual void revealTourSubject() = 0;
    // The Next button's rectangle in the callout's own top-left space.
    virtual void reportNextButtonFrame(const QRectF &frame) = 0;
};
