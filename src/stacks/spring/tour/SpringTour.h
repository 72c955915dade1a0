#pragma once

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class StackRoom;
struct Point;
struct Rect;
struct SpringTourAnchor;

// The onboarding tour's Spring lessons: the Spring goes into its hidden edge-pill form, its
// pills pulse, and afterwards it comes back as the user had it. Tucking into the pill also
// serves Clean Up and the hover reveal. Reaches the stacks through StackRegistry. Main thread
// only.
class SpringTour final : public QObject
{
public:
    explicit SpringTour(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    void prepareSpringMouseoverStep(std::function<void()> completion);
    void tuckSpringIntoRevealPill();
    void setSpringRevealHintTourEmphasis(bool on);
    void restoreSpringFromTour();
    void takeSpringBackFromTour();
    void expandNoteBubbleOutOfSpring(const QUuid &noteID);
    bool springExists() const;
    bool prepareSpringMouseoverForTour(std::function<void()> ready);
    std::optional<SpringTourAnchor>
    springTourAnchor(const Point &near, const std::optional<Rect> &rememberedHint) const;
    void endSpringMouseoverForTour(bool turnRevealOff);
    bool attachFanToSpringForTour();
    bool springShowsFanUnfolded() const;
};
