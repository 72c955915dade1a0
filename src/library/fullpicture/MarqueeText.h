#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

class ScheduledTween;
class Scheduler;

// One line of text that, while active and wider than its width, scrolls sideways in an endless
// loop with a second copy following the first: it waits, slides left by one text length and a
// gap at a steady speed, rests, and slides again. Otherwise it stands still at its alignment
// and may spill past its edges, for the owner to clip. It never starts moving under Reduce
// Motion, which it reads whenever it decides or wakes: no signal tells of its change, so Reduce
// Motion turned on mid-slide is noticed when that slide ends. Its height is one line of its font.
class MarqueeText final : public QWidget
{
    Q_OBJECT

public:
    enum class Phase { still, waiting, sliding, resting, returning };

    static constexpr double gap = 32;
    static constexpr double pointsPerSecond = 28;
    static constexpr double firstWaitSeconds = 1.4;
    static constexpr double restSeconds = 0.5;
    static constexpr double overflowTolerance = 0.5;
    static constexpr double returnSeconds = 0.18;

    explicit MarqueeText(Scheduler &scheduler, QWidget *parent = nullptr);
    ~MarqueeText() override;

    void setText(const QString &text);
    const QString &text() const { return m_text; }
    // The font the text is drawn and measured in.
    void setTextFont(const QFont &font);
    void setColor(const QColor &color);
    // Scrolling is allowed.
    void setActive(bool active);
    // Where the still text sits in the width.
    void setStaticAlignment(Qt::Alignment alignment);

    // The drawn width of the text, rounded up to a whole point.
    double measuredTextWidth() const;
    // Whether a text drawn `textWidth` wide scrolls in `availableWidth`.
    static bool scrolls(bool isActive, bool reduceMotion, double textWidth, double availableWidth);
    // The horizontal shift of the scrolling row: 0 or negative.
    double offset() const { return m_offset; }
    Phase phase() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool overflows() const;
    // Starts or stops as the overflow turned, while shown.
    void followOverflow();
    void startScrolling();
    void stopScrolling();
    void cancelScrolling();
    void slide();
    void rest();

    Scheduler &m_scheduler;
    QString m_text;
    QFont m_font;
    QColor m_color;
    bool m_isActive = false;
    Qt::Alignment m_alignment = Qt::AlignCenter;

    double m_offset = 0;
    double m_distance = 0;
    // The overflow as last acted on while shown.
    bool m_overflowing = false;
    // Where the scroll loop stands; still while it is not running.
    Phase m_loopPhase = Phase::still;
    ScheduledWork m_wait;
    ScheduledTween *m_slideTween;
    ScheduledTween *m_returnTween;
};
