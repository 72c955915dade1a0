#pragma once

#include <QtWidgets/QAbstractButton>

// A 24-point button showing one symbol in the secondary text colour, bare or on the chip tile
// of the window's light or dark look. Its help texts are the caller's.
class PrefsSymbolButton final : public QAbstractButton
{
public:
    enum class Backing { bare, tile };

    PrefsSymbolButton(QString symbol, Backing backing, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_symbol;
    Backing m_backing;
};
