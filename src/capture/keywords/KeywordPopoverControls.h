#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>
#include <functional>

class QFont;
class QLabel;

// The small pieces the keyword popover is made of. Colours are asked for at every paint, so
// they follow the palette.
using KeywordPaint = std::function<QColor(const QPalette &palette)>;

// A rounded rectangle of one fill behind its children.
class KeywordRoundedBox final : public QWidget
{
public:
    KeywordRoundedBox(double radius, KeywordPaint fill, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_radius;
    KeywordPaint m_fill;
};

// A button drawn as a rounded rectangle of one fill, its children (given a layout by the
// caller) its label; the whole rectangle takes the click.
class KeywordBoxButton final : public QAbstractButton
{
public:
    KeywordBoxButton(double radius, KeywordPaint fill, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_radius;
    KeywordPaint m_fill;
};

// One of the program's symbols, `side` points square, in a colour.
class KeywordSymbol final : public QWidget
{
public:
    KeywordSymbol(const QString &name, double side, KeywordPaint color, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    double m_side;
    KeywordPaint m_color;
};

// A label in the font and colour (taken from the parent's palette once) that lets clicks
// through to the button it sits on.
QLabel *keywordLabel(const QString &text, const QFont &font, const KeywordPaint &color,
                     QWidget *parent);
// The same for a label made elsewhere, after it has its parent.
void styleKeywordLabel(QLabel &label, const QFont &font, const KeywordPaint &color);
// The label's text cut to `lines` lines of `width`, the last one ending in "…" when cut.
QString elidedToLines(const QString &text, const QFont &font, double width, int lines);
