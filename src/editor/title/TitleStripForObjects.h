#pragma once

class QWidget;

// What the floating objects and the reminder suggestion ask of the note's embedded title
// strip, which passes over them: their views are cut away under it and stay below it, and the
// badges they draw fade with the chrome while the window is dragged. The strip implements it.
class TitleStripForObjects
{
public:
    // Floating objects under a pinned strip are cut away where they pass under it, shadow
    // included; the strip's views stay above them.
    virtual void layoutEmbeddedTitle(double visibleTop) = 0;
    virtual void raiseEmbeddedTitleViews() = 0;
    // While the layout pass after a resize runs: the strip's views keep their stacking.
    virtual bool isPerformingLayout() const = 0;
    // The alpha of the badges objects draw, fading out while the window is dragged.
    virtual double floatingBadgeDragAlpha() const = 0;
    // The accessory beside the title; none without one.
    virtual QWidget *embeddedTitleAccessoryHost() const = 0;

protected:
    ~TitleStripForObjects() = default;
};
