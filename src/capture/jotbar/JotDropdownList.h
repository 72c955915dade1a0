#pragma once

#include "widgets/opacity/PaintedOutline.h"

#include <QtWidgets/QWidget>
#include <functional>

// A list under the jot bar: a rounded surface in the base colour with a mid-grey edge, whose
// rows the pointer highlights as it moves and a click chooses. The highlight is the view
// model's, so keys and pointer move the same one; each list says what its rows are.
class JotDropdownList : public QWidget, public PaintedOutline
{
    Q_OBJECT

public:
    // What it fills, where no compositor blends it.
    QPainterPath paintedOutline() const override;

protected:
    // What choosing and highlighting a row do to the view model.
    struct Rows
    {
        std::function<int()> highlighted;
        std::function<void(int row)> highlight;
        std::function<void(int row)> choose;
    };
    JotDropdownList(double cornerRadius, const QString &accessibleName, Rows rows, QWidget *parent);

    // Fills and edges the surface; its outline, for the rows to clip to.
    QPainterPath paintSurface(QPainter &painter) const;
    // The row under `y`, or -1.
    virtual int rowAt(double y) = 0;

    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    double m_cornerRadius;
    Rows m_rows;
};
