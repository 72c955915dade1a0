#pragma once

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QStaticText>
#include <QtWidgets/QWidget>
#include <array>
#include <optional>

class LogicalLineIndex;
class QTextEdit;

// The line numbers of a code editor, drawn in the left viewport margin of its QTextEdit.
// It numbers logical lines of the text (U+2028 ends one, though QTextDocument keeps it inside
// a block), once per line at its first visual line, and only those that meet the dirty rect.
// It keeps no positions: every pass reads the editor's layout from the first visible block on,
// and the line index numbers that block. Mouse events pass through.
class LineGutterView : public QWidget
{
public:
    struct Label
    {
        qint64 number = 0;
        QRectF lineRect; // the visual line the number sits beside, in gutter coordinates
    };

    LineGutterView(QTextEdit *textView, const LogicalLineIndex *lines);

    double gutterWidth() const { return m_gutterWidth; }
    void setGutterWidth(double width);
    QColor dimColor() const { return m_dimColor; }
    void setDimColor(const QColor &color);

    // Editor font size minus 2, never below 9; 11 without a size.
    static double numberFontPoints(std::optional<double> editorPoints);
    QFont numberFont() const;
    // Width of `digits` digits drawn in cells as wide as the widest digit.
    static double digitsWidth(const QFont &font, int digits);

    // The numbers to draw for the gutter rect `area`, top to bottom.
    QList<Label> visibleLabels(const QRect &area) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Each digit laid out once per number font: laying out every digit of every number on
    // each paint cost more than the rest of the gutter.
    const QStaticText &digitText(const QFont &font, int digit);

    QPointer<QTextEdit> m_textView;
    const LogicalLineIndex *m_lines;
    double m_gutterWidth = 40;
    QColor m_dimColor;
    QFont m_digitFont;
    std::array<QStaticText, 10> m_digitTexts;
};
