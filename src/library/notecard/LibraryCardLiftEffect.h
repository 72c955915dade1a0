#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QGraphicsEffect>

// What a lifted or selected library note card draws beyond its own edges: the lift shadow
// (black 0.18, blur 9, 2 down), the card grown about its centre, and the thin halo just
// outside the edge that sets the selection ring off from the window; or nothing at all while
// the card is concealed. A widget cannot paint outside itself, so the card wears this effect
// only while it is lifted, selected or concealed.
class LibraryCardLiftEffect final : public QGraphicsEffect
{
    Q_OBJECT

public:
    static constexpr double cornerRadius = 12;

    struct Look
    {
        // 0 at rest, 1 fully lifted: the shadow's strength.
        double lift = 0;
        double scale = 1;
        QColor halo;
        // The halo's strength, 0 ... 1.
        double haloAmount = 0;
        // Nothing is drawn: the card travels as a floating image meanwhile.
        bool concealed = false;

        bool isAtRest() const { return lift <= 0 && scale == 1 && haloAmount <= 0 && !concealed; }
        bool operator==(const Look &) const = default;
    };

    explicit LibraryCardLiftEffect(QObject *parent = nullptr);

    const Look &look() const { return m_look; }
    void setLook(const Look &look);

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    Look m_look;
};
