#pragma once

#include <QtCore/QObject>

// The Full Picture overview's live scroll values, apart from its state so that a scroll
// notifies only the views that follow it.
class GridScrollLiveState final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    double liveScrollX() const { return m_liveScrollX; }
    void setLiveScrollX(double x);
    // The width of the overview's scrolling viewport.
    double viewportWidth() const { return m_viewportWidth; }
    void setViewportWidth(double width);

Q_SIGNALS:
    void liveScrollXChanged();
    void viewportWidthChanged();

private:
    double m_liveScrollX = 0;
    double m_viewportWidth = 0;
};
