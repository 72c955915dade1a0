#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QPainterPath;

// The backing of the library's list: a shape with rounded top corners and square bottom ones,
// filled, clipping what lies in it and outlined over it.
class LibraryListContainer final : public QWidget
{
public:
    static constexpr double cornerRadius = 14;

    explicit LibraryListContainer(QWidget *parent = nullptr);

    void setColors(const QColor &fill, const QColor &stroke);
    // The shape in a rectangle of `size`, from its top-left corner.
    static QPainterPath shape(const QSizeF &size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor m_fill;
    QWidget *m_outline;
};
