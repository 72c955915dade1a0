#pragma once

#include <QtWidgets/QWidget>

// Fades the card grid in: a cover over the grid painted in the window's background at
// 1 − opacity, so the cards show through more and more, and gone at full opacity. A graphics
// effect on the grid would nest the cards' own lift effects, which widgets cannot draw.
class LibraryCardsFadeCover final : public QWidget
{
    Q_OBJECT

public:
    explicit LibraryCardsFadeCover(QWidget &grid);

    // How much of the cards shows, 0 to 1.
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget &m_grid;
    double m_opacity = 1;
};
