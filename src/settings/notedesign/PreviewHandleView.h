#pragma once

#include "settings/notedesign/PreviewDragView.h"

#include <QtGui/QColor>

// A resize handle at a bottom corner of the Note Design sample: a drag, or one of its four
// step actions of 24 points, reports offsets for the canvas to resize by. It shows the resize
// cursor of its corner from the press to the release; the bottom-left one draws no dot.
class PreviewHandleView final : public PreviewDragView
{
    Q_OBJECT

public:
    enum class Corner { BottomRight, BottomLeft };
    static constexpr double step = 24;
    static constexpr double dotSize = 14;

    explicit PreviewHandleView(Corner corner, QWidget *parent = nullptr);

    Corner corner() const { return m_corner; }
    void setIndicatorColor(const QColor &color);
    QColor indicatorColor() const { return m_indicatorColor; }
    bool drawsIndicator() const { return m_corner == Corner::BottomRight; }
    // Fades the dot with the sample.
    void setFadeOpacity(double opacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Corner m_corner;
    QColor m_indicatorColor = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.26f);
    double m_fadeOpacity = 1;
};
