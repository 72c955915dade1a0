#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>

// What lies behind the Recently Deleted cards and rows: the window's background, the rules
// between list rows, and the empty area whose click clears the selection. Presses off a card's
// or row's shape come here.
class RecentlyDeletedPaneBackground final : public QWidget
{
    Q_OBJECT

public:
    explicit RecentlyDeletedPaneBackground(std::function<void()> onClick,
                                           QWidget *parent = nullptr);

    void setDividers(QList<QRect> dividers, QColor color);
    const QList<QRect> &dividers() const { return m_dividers; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_onClick;
    QList<QRect> m_dividers;
    QColor m_dividerColor;
    bool m_pressed = false;
};
