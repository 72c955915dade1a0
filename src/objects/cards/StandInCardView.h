#pragma once

#include "model/values/Geometry.h"
#include "objects/hosting/FloatingObjectView.h"

#include <QtCore/QPointF>
#include <functional>
#include <optional>

class QMouseEvent;

// The base of the cards that stand in until their full views come (plain, contact, link and
// reference cards): a press selects the card, a drag with the left button moves it, and one
// from the body's lower right corner resizes it within the frame its hosting allows. The card
// only reports the gesture's steps; its hosting places it and stores the gesture once, when it
// ends.
class StandInCardView : public FloatingObjectView
{
    Q_OBJECT

public:
    // The corner of the body that resizes the card.
    static constexpr double resizeHandle = 14;

    // What the hosting does with the gesture; each does nothing while unset.
    struct Gestures
    {
        // Any press, before the gesture begins: the card is selected.
        std::function<void(StandInCardView &)> press;
        std::function<void(StandInCardView &, Point proposedOrigin)> drag;
        // A step of a corner resize with the frame the pointer asks for; the hosting sets the
        // frame it allows.
        std::function<void(StandInCardView &, const Rect &proposedFrame)> resize;
        // The release after a drag or a resize.
        std::function<void(StandInCardView &, bool resized)> commit;

        // The steps as a card's own delegate gives them, for the card's type.
        template<class Card>
        static Gestures forCard(std::function<void(Card &)> press,
                                std::function<void(Card &, Point)> drag,
                                std::function<void(Card &, const Rect &)> resize,
                                std::function<void(Card &, bool)> commit);
    };

    // Ends the gesture under way (the release, or the note closing meanwhile): with `commit`,
    // a card that moved is committed and one that did not was clicked. False when none was
    // under way.
    bool finishGesture(bool commit = true);

protected:
    struct GestureRules
    {
        bool resizable = true;
        // How far the pointer may travel (across and down together) and the press still be a
        // click.
        double clickSlop = 0;
        // With Shift held, a move keeps to the axis the pointer travelled further along.
        bool shiftKeepsToAxis = false;
        // A release of another button ends the gesture without a commit.
        bool onlyLeftReleaseCommits = false;
    };

    StandInCardView(const QUuid &objectID, Gestures gestures);
    StandInCardView(const QUuid &objectID, Gestures gestures, GestureRules rules);

    // A step of a move may take the card out of its own gesture (a drag out of the note's
    // window); true when it did.
    virtual bool dragLeavesCard(const QMouseEvent &) { return false; }
    // A left release that ended no move or resize.
    virtual void gestureClicked() {}
    // Ends the gesture without a commit, the card back where it began.
    void abandonGesture();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Gesture
    {
        Rect startFrame;
        QPointF press; // in the parent's coordinates
        bool resizing = false;
        bool moved = false;
    };

    Gestures m_gestures;
    GestureRules m_rules;
    std::optional<Gesture> m_gesture;
};

template<class Card>
StandInCardView::Gestures StandInCardView::Gestures::forCard(
    std::function<void(Card &)> press, std::function<void(Card &, Point)> drag,
    std::function<void(Card &, const Rect &)> resize, std::function<void(Card &, bool)> commit)
{
    Gestures gestures;
    if (press)
        gestures.press = [press = std::move(press)](StandInCardView &card) {
            press(static_cast<Card &>(card));
        };
    if (drag)
        gestures.drag = [drag = std::move(drag)](StandInCardView &card, Point origin) {
            drag(static_cast<Card &>(card), origin);
        };
    if (resize)
        gestures.resize = [resize = std::move(resize)](StandInCardView &card, const Rect &frame) {
            resize(static_cast<Card &>(card), frame);
        };
    if (commit)
        gestures.commit = [commit = std::move(commit)](StandInCardView &card, bool resized) {
            commit(static_cast<Card &>(card), resized);
        };
    return gestures;
}
