#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QGraphicsOpacityEffect;

// The bar's soft shadow: its capsule blurred 30.87 points and 13.23 points lower, in the bar
// shade of the appearance in effect. It reaches past the bar's edges, so it is a sibling drawn
// just under the bar on the bar's parent, following the bar as it moves, resizes, shows and
// hides, and fading with the bar's opacity effect. Every click goes through it. Made and
// deleted by the bar.
class FanBarShadow final : public QWidget
{
public:
    static constexpr double blurRadius = 30.87;
    static constexpr double offsetY = 13.23;

    // `bar` must have a parent widget, which becomes this one's.
    explicit FanBarShadow(QWidget &bar);

    // The bar's capsule in this widget's coordinates.
    QRectF capsule() const;
    // The opacity it draws at: the bar's own, as its opacity effect sets it.
    double opacity() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void followGeometry();
    void followOpacityEffect();

    QWidget &m_bar;
    int m_reach;
    QPointer<QGraphicsOpacityEffect> m_opacityEffect;
};
