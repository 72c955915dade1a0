#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class FanCardScrollModel;
class FanScrollCaptureEffect;
class Scheduler;
class ScheduledTween;

// Draws a card body's content at its natural height, shifted up by the scroll model's offset
// and down by its rubber-band stretch, on whole device pixels, with the top and bottom edges
// faded where more content lies beyond them.
class FanScrollOffsetLayer : public QWidget
{
    Q_OBJECT

public:
    FanScrollOffsetLayer(FanCardScrollModel &scroll, double fade, QWidget *content,
                         Scheduler &scheduler, QWidget *parent = nullptr);
    ~FanScrollOffsetLayer() override;

    QWidget *content() const { return m_content; }
    // The height of the bottom fade, 0.7 of it the top's.
    double fade() const { return m_fade; }
    void setFade(double fade);
    // Hears the content's natural height, when first known and whenever it changes.
    void setContentHeightHandler(std::function<void(double)> handler);
    // The content's top in the window now, snapped to the display's pixels; a change the model
    // published with motion gets there over that motion. The layer draws the content there
    // whenever the top falls between whole points or an edge fades; the content widget itself,
    // which takes the pointer, sits on the nearest whole point.
    double contentTop() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOutContent();
    void placeContent();
    void updateFade();
    void follow(ScheduledTween &tween, double &shown, double target);

    QPointer<FanCardScrollModel> m_scroll;
    double m_fade = 0;
    // Holds the content; while the layer draws the content itself the host draws nothing.
    QWidget *m_host = nullptr;
    FanScrollCaptureEffect *m_capture = nullptr;
    QPointer<QWidget> m_content;
    std::function<void(double)> m_onContentHeight;
    std::optional<double> m_reportedContentHeight;
    double m_shownOffset = 0;
    double m_shownOverscroll = 0;
    ScheduledTween *m_offsetTween = nullptr;
    ScheduledTween *m_overscrollTween = nullptr;
};
