#pragma once

#include "model/values/Geometry.h"
#include "objects/hosting/FloatingObjectView.h"

#include <QtCore/QPointF>
#include <optional>

// A card drawn at a scale inside a transparent margin: a press selects it, a drag moves it and
// its body's bottom-right corner scales it, keeping its proportions within the scales. Each
// gesture goes to the card, which hands it to its hosting.
class ScaledCardView : public FloatingObjectView
{
    Q_OBJECT

public:
    struct Scaling
    {
        double margin = 6;
        double baseBodyWidth = 0;
        double minimumScale = 0;
        double maximumScale = 0;
    };
    // The corner of the body that resizes the card.
    static constexpr double resizeHandle = 14;

    // Ends a corner resize under way (the release, or a note closing meanwhile); a changed
    // size is committed. False when none was under way.
    bool finishResize();

protected:
    ScaledCardView(const QUuid &objectID, const Scaling &scaling);

    virtual void gestureSelect() = 0;
    virtual void gestureMove(QPointF proposedOrigin) = 0;
    virtual void gestureCommitMove() = 0;
    virtual void gestureResizeStep() = 0;
    virtual void gestureCommitResize(double scale) = 0;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Scaling m_scaling;
    std::optional<QPointF> m_pressOffset; // the press point within the frame
    struct ResizeStart
    {
        Rect frame;
        QPointF press; // in the parent's coordinates
    };
    std::optional<ResizeStart> m_resizeStart;
};
