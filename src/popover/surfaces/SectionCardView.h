#pragma once

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QPainterPath;

// The rounded card behind one of the popover's small blocks (title chips, count tiles, font
// rows, toggles, action rows, insert cells, the close-and-hold card). It draws only the card;
// the caller lays its content over it and, where content must not spill over the corners,
// clips it with clipShape() or has the card keep a child clipped (clipToCard). Tinted, it is
// washed and edged in the popover's tint.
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
    // Keeps `content`, a child laid over the card, masked to the card's rounded shape as either
    // is resized or moved, so what it paints (a hold's fill) never covers the corners.
    void clipToCard(QWidget &content);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    double m_cornerRadius;
    bool m_tinted = false;
    QColor m_tint;
    QPointer<QWidget> m_clipped;

    void updateClip();
};
