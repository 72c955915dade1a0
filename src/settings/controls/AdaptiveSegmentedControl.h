#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

#include <optional>

// The segmented picker of the preferences window: a rounded track of equal segments, the
// chosen one filled and outlined in the tab's tint, the one under the pointer washed faintly.
// Clicking the chosen segment does nothing; another reports its index (chosen) for the owner
// to store, and the owner sets the selection from what is stored.
class AdaptiveSegmentedControl final : public QWidget
{
    Q_OBJECT

public:
    AdaptiveSegmentedControl(QStringList labels, QWidget *parent = nullptr);

    void setSelectedIndex(std::optional<int> index);
    std::optional<int> selectedIndex() const { return m_selected; }
    std::optional<int> hoveredIndex() const { return m_hovered; }
    void setTint(const QColor &tint);
    QColor tint() const { return m_tint; }
    void setLabelFont(double points, QFont::Weight weight);
    const QStringList &labels() const { return m_labels; }
    // The segment's rectangle, in the control's coordinates.
    QRectF segmentRect(int index) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::optional<int> segmentAt(QPointF point) const;

    QStringList m_labels;
    std::optional<int> m_selected;
    std::optional<int> m_hovered;
    QColor m_tint = Qt::gray;
    QFont m_font;
};
