#pragma once

#include "library/cardbody/CardNode.h"

#include <functional>
#include <memory>

class ProgressBarNode;
class ProgressMiniSource;
struct FanObjectControl;

// The row around a progress bar, taking the pointer on the bar and 8 pt around it (the step
// buttons inside the row keep their own): a drag picks an amount, its end reports it through
// `progressSetFraction`, and assistive technologies step the bar up and down.
class ProgressScrubNode final : public CardNode
{
public:
    using Report = std::function<void(const QUuid &objectID, const FanObjectControl &control)>;

    static constexpr double hitOutset = 8;
    static constexpr double commitHoldSeconds = 1;

    ProgressScrubNode(std::unique_ptr<CardNode> row, const ProgressBarNode &bar,
                      std::shared_ptr<const ProgressMiniSource> source, Report report,
                      bool reportsHover);

    QSizeF layout(double offeredWidth) override;
    bool hits(QPointF point) const override;

    bool isInteractive() const override { return true; }
    std::optional<QUuid> hoverIdentity() const override;
    std::optional<QUuid> pressIdentity() const override;
    Qt::CursorShape cursorAt(QPointF point) const override;
    void pointerEntered() override;
    void pointerLeft() override;
    void pointerPressed(QPointF point) override;
    void pointerDragged(QPointF point) override;
    void pointerReleased(QPointF point, bool inside) override;

    QString accessibleName() const override;
    QString accessibleValue() const override;
    std::optional<double> accessiblePercent() const override;
    void accessibleIncrement() override;
    void accessibleDecrement() override;

private:
    QRectF barRect() const;
    void scrubChanged(QPointF point);
    void scrubEnded();
    void shown();
    void report(const FanObjectControl &control) const;

    const ProgressBarNode &m_bar;
    std::shared_ptr<const ProgressMiniSource> m_source;
    Report m_report;
    bool m_reportsHover;
};
