#pragma once

#include "widgets/opacity/PaintedOutline.h"
#include <QtWidgets/QWidget>

class JotBarViewModel;

// The jot's reminder choices under the bar: the four quick times, a divider, "Pick date &
// time…" and, while one is set, "Clear reminder" in red. The highlight is the view model's, so
// the pointer and the arrows move the same one; a click chooses the option.
class JotReminderDropdownView final : public QWidget, public PaintedOutline
{
    Q_OBJECT
public:
    static constexpr double rowHeight = 41.055;
    // Where the row at `index` starts, below the panel's padding and any divider above it.
    static double rowTop(int index);

    JotReminderDropdownView(JotBarViewModel &model, QWidget *parent = nullptr);

    // The menu reads as its highlighted time, with what choosing it does.
    void describeHighlightedRow();

    // What it fills, where no compositor blends it.
    QPainterPath paintedOutline() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int rowAt(double y) const;

    JotBarViewModel &m_model;
};
