#pragma once

#include <QtWidgets/QWidget>

// The select-mode mark in a card's bottom-left corner: a filled check circle when the card is
// selected, an empty ring at half strength when not, in the card's text colour over a disc of
// its top colour. Blind to the mouse and to assistive technology; hidden outside select mode.
class GridCardCheckmark final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int symbolSide = 16;
    static constexpr int padding = 9;
    static constexpr int side = symbolSide + 2 * padding;

    explicit GridCardCheckmark(QWidget *card);

    // Colours are six hex digits, "#" allowed; anything else paints grey.
    void setState(bool selectMode, bool selected, const QString &topHex, const QString &textHex);
    bool isSelected() const { return m_selected; }
    // The text colour the symbol is drawn in, at half strength when not selected.
    QColor symbolColor() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected = false;
    QColor m_top;
    QColor m_text;
};
