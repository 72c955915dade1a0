#pragma once

#include "widgets/WidgetAccessibility.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

class Scheduler;
class ScheduledTween;

// The bubble naming the stack above the footer's stack badge: the name on one line in a
// capsule of the paper's colour. It never takes the pointer; the badge names the stack to
// assistive tools.
class FullPictureStackBubble final : public QWidget, public AccessiblyHidden
{
    Q_OBJECT

public:
    explicit FullPictureStackBubble(QWidget *parent = nullptr);

    // Sizes itself to the name, at most 200 points wide.
    void showName(const QString &name, const QColor &text, const QColor &paper, double scale);
    const QString &name() const { return m_name; }
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    QFont m_font;
    QColor m_text;
    QColor m_paper;
    double m_scale = 1;
    double m_opacity = 0;
};

// The footer's sign of the stack a note belongs to: a circle with the stack symbol. While the
// pointer is over the circle the stack's name fades in above it over 0.12 s (at once under
// Reduce Motion) and out again when it leaves; hiding the badge takes the bubble away at once.
// The bubble is a sibling the owner places.
class FullPictureStackBadge final : public QWidget
{
    Q_OBJECT

public:
    FullPictureStackBadge(Scheduler &scheduler, FullPictureStackBubble &bubble,
                          QWidget *parent = nullptr);

    void showStack(const QString &name, const QColor &text, const QColor &paper, double scale);
    // The footer's fade; a badge faded out takes no pointer.
    void setFade(double fade);
    bool isHovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setHovered(bool hovered);
    void showBubbleOpacity();

    FullPictureStackBubble &m_bubble;
    ScheduledTween *m_bubbleTween = nullptr;
    double m_bubbleShown = 0;
    QColor m_text;
    double m_scale = 1;
    double m_fade = 1;
    bool m_hovered = false;
};
