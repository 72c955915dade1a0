#pragma once

#include <QtCore/QString>
#include <QtWidgets/QAbstractButton>

// One round badge of a stacked note: a bold symbol in the note's text colour on a faint tinted
// disc with a thin rim, inside a 28-point circular hit area. It draws no bezel of its own and
// never takes the keyboard from the note's editor.
class StackPeekBadgeButton final : public QAbstractButton
{
public:
    static constexpr int side = 28;
    static constexpr double discDiameter = 18;
    static constexpr double tintAlpha = 0.1;
    static constexpr double rimAlpha = 0.4;
    static constexpr double rimWidth = 0.5;
    static constexpr double dimmedAlpha = 0.55;
    // A glyph colour brighter than this gets a white tint behind it, else a black one.
    static constexpr double lightGlyphBrightness = 0.6;

    struct Look
    {
        QString symbol;
        double glyphSize = 10;
        bool dimmed = false;
        QString textHex;
        double textOpacity = 1;
    };

    StackPeekBadgeButton(Look look, QWidget *parent);

    const Look &look() const { return m_look; }
    QColor glyphColor() const;
    QColor tintColor() const;
    QColor rimColor() const;

    QSize sizeHint() const override { return {side, side}; }

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
};
