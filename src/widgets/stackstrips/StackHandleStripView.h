#pragma once

#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"
#include "widgets/stackstrips/StackStripView.h"

#include <QtCore/QUuid>
#include <memory>
#include <optional>

class StackHandleStripOwner;

// The catcher over a compressed stack. A drag past 4 pt moves the whole stack from where the
// press was; a click decompresses it (on a member's title words only once no second click
// came), a double click on title words edits that member's title. While the stack hands over to
// a pile the strip still catches it: a click peeks the member out, a double click compresses
// again, and a press held still 0.55 s on a member enters custom sort. A right-click shows the
// member's menu.
class StackHandleStripView final : public StackStripView
{
    Q_OBJECT

public:
    static constexpr double dragThreshold = 4;
    static constexpr double holdDelay = 0.55;
    static constexpr double holdTravelLimit = 6;

    explicit StackHandleStripView(std::unique_ptr<StackHandleStripOwner> owner,
                                  QWidget *parent = nullptr);
    ~StackHandleStripView() override;

    bool isDragging() const { return m_dragBegan; }

protected:
    bool fillsWholeStrip() const override;
    std::optional<QUuid> memberAt(Point point) const override;
    std::optional<QUuid> labelledMember() const override;
    QString fallbackLabel() const override;
    void press(Point point, int clickCount, bool controlHeld) override;
    // The stack's menu, where its owner puts it.
    void showMenu(Point point) override;

    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void holdFired();
    void cancelHold();
    void endProbe();
    // The press ends without its release: the window went or the strip hid.
    void abandonPress();

    std::unique_ptr<StackHandleStripOwner> m_ownerHeld;
    StackHandleStripOwner &m_owner;
    bool m_dragBegan = false;
    Point m_dragStart;
    bool m_pressedTitleWords = false;
    bool m_accessoryHandled = false;
    bool m_dragProbeArmed = false;
    Clock::Instant m_pressTime{};
    bool m_pointerGestureAccepted = false;
    std::optional<QUuid> m_pressedNoteID;
    int m_clickCount = 1;
    ScheduledWork m_titleHoldWork;
};
