#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QPainterPath;

// The rounded card behind one of the popover's small blocks (title chips, count tiles, font
// rows, toggles, action rows, insert cells, the close-and-hold card). It draws only the card;
// the caller lays its content over it and, where content must not spill over the corners,
// clips it with clipShape(). Tinted, it is washed and edged in the popover's tint.
class SectionCardView : public QWidget
{
    Q_OBJECT

public:
    explicit SectionCardView(double cornerRadius, QWidget *parent = nullptr);

    void setTinted(bool tinted);
    bool isTinted() const { return m_tinted; }
    // The note's tint changes while the popover is open: tinted cards follow at once.
    void setTint(const QColor &tint);
    QPainterPath clipShape() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_cornerRadius;
    bool m_tinted = false;
    QColor m_tint;
};
