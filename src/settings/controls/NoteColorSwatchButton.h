#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

// The round colour buttons of the preferences' colour rows, 32 points square with a circular
// hit area. NoteColorSwatchButton shows one colour from hex text (anything but six hex digits
// draws grey) and marks the chosen one with a light inner ring and an outer ring in the tint,
// or in a wheel of the theme's colours. NoteColorGlyphSwatchButton shows a symbol on a neutral
// disc for choices that are not one colour. Both only report a click; the owner decides.
// RoundSwatchButton holds what they share: the frame, the hit area, the chosen state, the tint.
class RoundSwatchButton : public QAbstractButton
{
    Q_OBJECT

public:
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setTint(const QColor &tint);
    QColor tint() const { return m_tint; }

    QSize sizeHint() const override;

protected:
    RoundSwatchButton(const QString &label, QWidget *parent);
    bool hitButton(const QPoint &pos) const override;

private:
    QColor m_tint = Qt::gray;
    bool m_selected = false;
};

class NoteColorSwatchButton final : public RoundSwatchButton
{
    Q_OBJECT

public:
    NoteColorSwatchButton(QString fillHex, const QString &label, QWidget *parent = nullptr);

    void setRainbowHexes(QStringList hexes);
    void setFillHex(const QString &hex);
    QString fillHex() const { return m_fillHex; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_fillHex;
    QStringList m_rainbow;
};

class NoteColorGlyphSwatchButton final : public RoundSwatchButton
{
    Q_OBJECT

public:
    NoteColorGlyphSwatchButton(QString symbol, const QString &label, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
};
