#pragma once

#include <QtWidgets/QScrollBar>

// An overlay scroller that draws nothing but a rounded knob in a given colour and opacity, or
// defers to the style. It draws nothing while presentation is suppressed or before the end
// of a mute.
class TintedKnobScroller : public QScrollBar
{
    Q_OBJECT

public:
    static constexpr int minimumWidth = 20;

    explicit TintedKnobScroller(QWidget *parent = nullptr);

    QColor knobColor() const { return m_knobColor; }
    void setKnobColor(const QColor &color);
    double knobOpacity() const { return m_knobOpacity; }
    void setKnobOpacity(double opacity);
    bool useSystemRendering() const { return m_useSystemRendering; }
    void setUseSystemRendering(bool system);
    // Monotonic seconds before which nothing is drawn.
    double hiddenUntil() const { return m_hiddenUntil; }
    void setHiddenUntil(double seconds) { m_hiddenUntil = seconds; }
    bool isPresentationSuppressed() const { return m_presentationSuppressed; }
    void setPresentationSuppressed(bool suppressed);
    // Hidden scrollers draw nothing; presentation hides them, a live scroll shows them.
    bool isPresentationHidden() const { return m_presentationHidden; }
    void setPresentationHidden(bool hidden);
    // The fade of the whole scroller, 0...1: 1 from a live scroll until its fade out.
    double presentationAlpha() const { return m_presentationAlpha; }
    void setPresentationAlpha(double alpha);
    // Whether anything would be drawn now.
    bool isPresented() const;
    // The knob's fill: the colour at half the clamped opacity (the fade applies on top).
    QColor knobFill() const;
    std::function<double()> uptime;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_knobColor;
    double m_knobOpacity = 1;
    bool m_useSystemRendering = false;
    double m_hiddenUntil = 0;
    bool m_presentationSuppressed = false;
    bool m_presentationHidden = true;
    double m_presentationAlpha = 0;
};
