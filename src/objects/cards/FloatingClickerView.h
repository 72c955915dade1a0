#pragma once

#include "model/objects/FloatingClicker.h"
#include "objects/cards/ScaledCardView.h"

#include <QtCore/QPointF>
#include <functional>
#include <memory>

class QMenu;

// A clicker card over the note's text, as it stands until the full card comes: its body (184
// × 110 pt at scale 1) in the object's colour with the title and the count, inside a
// transparent margin of 6 pt. A press selects it, a drag moves it, the corner handles of a
// selected card scale it, its menu removes it; each gesture goes to the hosting.
class FloatingClickerView final : public ScaledCardView
{
    Q_OBJECT

public:
    static constexpr double margin = 6;
    static constexpr double baseBodyWidth = 184;
    static constexpr double baseBodyHeight = 110;

    struct Delegate
    {
        std::function<void(FloatingClickerView &)> select;
        std::function<void(FloatingClickerView &, QPointF proposedOrigin)> move;
        std::function<void(FloatingClickerView &)> commitMove;
        // The end of a resize that changed the body, with its new scale.
        std::function<void(FloatingClickerView &, double scale)> commitResize;
        std::function<void(FloatingClickerView &)> remove;
    };

    FloatingClickerView(const FloatingClicker &clicker, Delegate delegate);

    QUuid clickerID() const { return objectID(); }
    const FloatingClicker &clicker() const { return m_clicker; }
    void setClicker(const FloatingClicker &clicker);

    QString accessibleLabel() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;

    // The card's menu, made afresh; its actions do nothing once the card is gone.
    std::unique_ptr<QMenu> makeContextMenu();

protected:
    void paintCard(QPainter &painter) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void gestureSelect() override;
    void gestureMove(QPointF proposedOrigin) override;
    void gestureCommitMove() override;
    void gestureCommitResize(double scale) override;

private:
    void requestRemoval();

    FloatingClicker m_clicker;
    Delegate m_delegate;
};
