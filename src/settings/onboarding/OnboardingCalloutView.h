#pragma once

#include "model/values/Geometry.h"
#include "widgets/opacity/PaintedOutline.h"

#include <QtWidgets/QWidget>

class AnimatedGIFView;
struct CalloutBubbleShape;
class OnboardingCalloutHost;
class TourTextButton;

// The dark speech bubble of a tour step: title, body, an optional animation in a media box, a
// divider and the row of Back, the step dots, Skip and Next. Everything it shows comes from the
// host, read again on `refresh()`; the buttons and Return, the arrow keys and Escape go back to
// it. Without room for the dots the row leaves them out.
class OnboardingCalloutView final : public QWidget, public PaintedOutline
{
    Q_OBJECT

public:
    static constexpr double bodyWidth = 326;
    static constexpr double cornerRadius = 13;
    static constexpr double arrowSpan = 7;
    static constexpr double arrowSpread = 14;

    explicit OnboardingCalloutView(OnboardingCalloutHost &host, QWidget *parent = nullptr);

    void refresh();
    // The height the callout takes without an arrow at its own width.
    double fittingHeight() const;
    // The body's height wrapped at `width` in the 14-point body font.
    static double bodyTextHeight(const QString &body, double width);
    bool showsDots() const { return m_showsDots; }
    TourTextButton *nextButton() const { return m_next; }
    TourTextButton *backButton() const { return m_back; }
    TourTextButton *skipButton() const { return m_skip; }
    AnimatedGIFView *demoView() const { return m_demo; }
    // The bubble with its arrow.
    QPainterPath paintedOutline() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Layout;
    Layout layout() const;
    double naturalHeight(bool media, const Size &mediaSize, double contentWidth) const;
    void placeChildren();
    CalloutBubbleShape bubbleShape() const;

    OnboardingCalloutHost &m_host;
    TourTextButton *m_back;
    TourTextButton *m_skip;
    TourTextButton *m_next;
    AnimatedGIFView *m_demo = nullptr;
    QString m_demoName;
    bool m_showsDots = true;
    QRectF m_reportedNext;
};
