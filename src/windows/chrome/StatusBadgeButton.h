#pragma once

#include "windows/chrome/TitleStatusBadges.h"

#include <QtWidgets/QAbstractButton>

class OpacityFader;

// A status badge of the title cluster: a left click runs the badge's click action, a right
// click opens its menu; neither does the other's work. Only the badge's circle takes the pointer.
class StatusBadgeButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit StatusBadgeButton(QWidget *parent = nullptr);

    void setBadge(const TitleStatusBadge &badge);
    const TitleStatusBadge &badge() const { return m_badge; }
    // The cluster's fade and its overall opacity, multiplied.
    void setOpacity(double opacity);
    bool isHovered() const { return m_hovered; }
    double hoverProgress() const;

Q_SIGNALS:
    void actionChosen(TitleBadgeAction action);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void setHovered(bool hovered);

    TitleStatusBadge m_badge;
    double m_opacity = 1;
    bool m_hovered = false;
    OpacityFader *m_hover;
};
