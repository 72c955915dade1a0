#pragma once

#include "settings/notedesign/PreviewDragView.h"

// The grab strips along the four edges of the Note Design sample: an 8-point band on each
// edge drags the sample; presses further in reach the sample's body below.
class PreviewNoteEdgeDragView final : public PreviewDragView
{
    Q_OBJECT

public:
    static constexpr int edgeWidth = 8;

    explicit PreviewNoteEdgeDragView(QWidget *parent = nullptr);

    bool isOnEdge(QPointF point) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
