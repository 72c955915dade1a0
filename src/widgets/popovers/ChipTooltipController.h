#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

class ChipTooltipPanel;
class QWidget;
class Scheduler;
class ScheduledTween;

// The one tooltip of the chrome's chips: a small panel below or beside the hovered chip, faded
// in over 0.1 s. A show for another chip moves and refills the same panel; it is never clamped
// to the screen. Main thread.
class ChipTooltipController final : public QObject
{
    Q_OBJECT

public:
    static constexpr double belowGap = 5;
    static constexpr double besideGap = 6;
    static constexpr double fadeInSeconds = 0.1;

    explicit ChipTooltipController(Scheduler &scheduler, QObject *parent = nullptr);
    ~ChipTooltipController() override;

    // The process's controller, on the main scheduler.
    static ChipTooltipController &shared();

    // Both do nothing unless the chip is in a shown window.
    void showBelow(const QString &text, QWidget *chip);
    void showBeside(const QString &text, QWidget *chip, bool railOnLeft);
    // Orders the panel out at once.
    void hide();

    // None until the first show.
    ChipTooltipPanel *panel() const;
    bool isShown() const;
    double panelAlpha() const { return m_alpha; }

    // The panel's frame in the design's screen space for a chip frame in the same space.
    static Rect placedBelow(const Rect &chip, Size panel);
    static Rect placedBeside(const Rect &chip, Size panel, bool railOnLeft);

private:
    void show(const QString &text, QWidget *chip, std::optional<bool> railOnLeft);
    void setAlpha(double alpha);

    Scheduler &m_scheduler;
    QPointer<ChipTooltipPanel> m_panel;
    ScheduledTween *m_fade;
    double m_alpha = 0;
};
