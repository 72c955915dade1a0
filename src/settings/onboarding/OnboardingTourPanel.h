#pragma once

#include "model/values/Geometry.h"

#include <QtWidgets/QWidget>

class QScreen;

// A tour panel: a frameless, translucent tool window over everything, on every desktop, shown
// without taking the keyboard unless asked to. Its content fills it; without a compositor it
// keeps to the outline its content paints, on the tour's dark ground. Frames are in the
// design's screen space.
class OnboardingTourPanel final : public QWidget
{
    Q_OBJECT

public:
    explicit OnboardingTourPanel(const QString &objectName);

    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    Rect frame() const;
    // Resizes when the size differs by more than half a point, then moves likewise; a size
    // that is not finite and positive, or an origin that is not finite, is not applied.
    void applyFrame(const Size &size, const Point &origin);
    bool isShownAndOpaque() const;

    // The first screen meeting the rectangle, else the one under the pointer, else the primary
    // screen; none without screens.
    static QScreen *screenFor(const Rect &rect);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_content = nullptr;
};
