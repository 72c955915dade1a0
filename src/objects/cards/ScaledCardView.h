#pragma once

#include "model/values/Geometry.h"
#include "objects/cards/FloatingResizableCardView.h"

#include <QtCore/QPointF>
#include <optional>

// A card as it stands until its full view comes, drawn at a scale: a press selects it, a drag
// moves it, and while it is selected the base's corner handles scale it within its scales. Each
// gesture goes to the card, which hands it to its hosting.
class ScaledCardView : public FloatingResizableCardView
{
    Q_OBJECT

public:
    struct Scaling
    {
        Size baseBody;
        double minimumScale = 0;
        double maximumScale = 0;
    };

    // Ends a move under way (the release, or a note closing meanwhile): a card that moved is
    // committed. False when none was under way.
    bool finishMove();

protected:
    ScaledCardView(const QUuid &objectID, const Scaling &scaling);

    virtual void gestureSelect() = 0;
    virtual void gestureMove(QPointF proposedOrigin) = 0;
    virtual void gestureCommitMove() = 0;
    virtual void gestureCommitResize(double scale) = 0;

    Size cardBaseSize() const override { return m_scaling.baseBody; }
    std::pair<double, double> cardScaleRange() const override
    {
        return {m_scaling.minimumScale, m_scaling.maximumScale};
    }
    bool showsResizeHandles() const override { return isSelected(); }
    void commitCardResize() override { gestureCommitResize(cardScale()); }

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Scaling m_scaling;
    std::optional<QPointF> m_pressOffset; // the press point within the frame
};
