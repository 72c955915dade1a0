#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

// A rounded swatch showing a colour; a decoration that assistive tools skip.
class ColorPreviewSwatch : public QWidget
{
    Q_OBJECT

public:
    explicit ColorPreviewSwatch(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = Qt::white;
};
