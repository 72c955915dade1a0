#pragma once

#include <QtGui/QFont>
#include <QtGui/QStaticText>

class QPainter;

// One line of text shaped once, when it is set, and only drawn after: cards repaint far more
// often than their texts change.
class CardStaticLine
{
public:
    void set(const QString &text, const QFont &font);
    // Draws the line with its top-left corner at `topLeft`, in the painter's pen.
    void paint(QPainter &painter, QPointF topLeft) const;
    bool isEmpty() const { return m_text.text().isEmpty(); }

private:
    QStaticText m_text;
    QFont m_font;
};
