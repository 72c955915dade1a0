#pragma once

#include "settings/welcome/WelcomePaint.h"

#include <QtWidgets/QWidget>
#include <optional>

class Scheduler;
class WelcomeCloseButtonPage;
class WelcomeFeaturePage;
class WelcomePickerState;

// The whole content of the welcome window: a dark card holding the page's title, its body,
// the page dots, the login switch, Back / Continue / Start Tour and the Skip button. It is laid
// out at 720 × 864 and drawn scaled as a whole, never re-flowed; an empty part of the card
// drags the window. It draws the state's motion: fades, the intro's rise, sliding pages and a
// card that grows or shrinks, the window's outline following the card.
class WelcomePickerView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double designWidth = 720;
    static constexpr double designHeight = 864;

    WelcomePickerView(Scheduler &scheduler, WelcomePickerState &state, QWidget *parent = nullptr);

    double scale() const { return m_scale; }
    void setScale(double scale);
    // Where the card of the current page sits, in design points.
    QRectF cardFrame() const;
    // The clickable places of the last paint, in design points.
    const QList<WelcomeHit> &hits() const { return m_hits; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The heights in the page column that differ between pages.
    struct ColumnMetrics
    {
        double titleBlock;
        double navigation;
        double belowDots;
    };
    static ColumnMetrics pageMetrics(int page);
    ColumnMetrics columnMetrics() const;
    QRectF cardRect() const;
    void keepWindowToCard();
    QPointF designPoint(const QPointF &widgetPoint) const;
    const WelcomeHit *hitAt(const QPointF &designPoint) const;
    void paintTitle(WelcomePaint &paint, const QRectF &column);
    void paintBodies(WelcomePaint &paint, const QRectF &body);
    void paintBody(WelcomePaint &paint, int page, const QRectF &body);
    void paintDots(WelcomePaint &paint, double top);
    void paintLoginRow(WelcomePaint &paint, double top);
    void paintNavigation(WelcomePaint &paint, const QRectF &row);
    void paintSkip(WelcomePaint &paint, const QRectF &card);

    WelcomePickerState &m_state;
    WelcomeFeaturePage *m_featurePage;
    WelcomeCloseButtonPage *m_closePage;
    double m_scale = 1;
    double m_outlinedCardHeight = 0;
    std::optional<QPointF> m_pointer;
    std::optional<QPointF> m_pressedAt;
    QList<WelcomeHit> m_hits;
};
