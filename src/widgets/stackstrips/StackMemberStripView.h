#pragma once

#include "widgets/stackstrips/StackStripView.h"

#include <QtCore/QUuid>
#include <memory>

class StackMemberStripOwner;

// The strip over one member of a compressed stack. A plain press goes to the controller's
// member gesture, which follows its drag and release; the second click of a double click on a
// pile edits the member's title when it fell on the title words and else compresses the
// stack. A right-click or control-click shows the member's menu.
class StackMemberStripView final : public StackStripView
{
    Q_OBJECT

public:
    StackMemberStripView(std::unique_ptr<StackMemberStripOwner> owner, const QUuid &noteID,
                         QWidget *parent = nullptr);
    ~StackMemberStripView() override;

    const QUuid &noteID() const { return m_noteID; }

protected:
    bool fillsWholeStrip() const override;
    std::optional<QUuid> memberAt(Point point) const override;
    std::optional<QUuid> labelledMember() const override;
    QString fallbackLabel() const override;
    void press(Point point, int clickCount, bool controlHeld) override;
    void showMenu(Point point) override;

    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::unique_ptr<StackMemberStripOwner> m_ownerHeld;
    StackMemberStripOwner &m_owner;
    const QUuid m_noteID;
    bool m_pendingDoubleClick = false;
    Point m_dragStart;
    bool m_pressedTitleWords = false;
    bool m_accessoryHandled = false;
    bool m_controllerGestureArmed = false;
};
