#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <functional>
#include <optional>

class QWidget;

// Tells when the pointer enters or leaves a note's title band. It is no widget and so takes no
// clicks: it watches the mouse moves and leaves of the widget under the band (the text view's
// viewport) and tests them against its rectangle, in that widget's coordinates.
class TitleHoverStripView final : public QObject
{
    Q_OBJECT

public:
    explicit TitleHoverStripView(QWidget *watched, QObject *parent = nullptr);
    ~TitleHoverStripView() override;

    std::function<void(bool)> onHoverChange;

    QRectF rect() const { return m_rect; }
    // A new rectangle is tested against the pointer's last known position.
    void setRect(const QRectF &rect);
    bool isHovered() const { return m_isHovered; }
    QWidget *watchedWidget() const { return m_watched; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setHovered(bool hovered);

    QPointer<QWidget> m_watched;
    QRectF m_rect;
    std::optional<QPointF> m_lastPosition;
    bool m_isHovered = false;
};
