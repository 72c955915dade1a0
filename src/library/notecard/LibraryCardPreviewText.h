#pragma once

#include "model/richtext/AttributedText.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QTextLayout>
#include <memory>
#include <optional>

class QPainter;

// The plain preview of a library note card: the note's attributed preview when it has one,
// else the plain text as it stands, search words highlighted, wrapped to the body's width and
// cut after the line limit. Laid out once per text and width.
class LibraryCardPreviewText
{
public:
    struct Inputs
    {
        QString preview;
        std::optional<AttributedText> attributed;
        QString searchQuery;
        QFont font;
        QColor color;
        // Search matches stand out at this colour, stronger than the dimmed text around them.
        QColor highlightColor;
        double lineSpacing = 2.5;
        int lineLimit = 6;
    };

    LibraryCardPreviewText();
    ~LibraryCardPreviewText();

    void setInputs(Inputs inputs);
    // Lays out again only when the width changed.
    void setWidth(double width);
    int lineCount() const;
    QString shownText() const;
    void paint(QPainter &painter, const QPointF &origin) const;

private:
    void layOut();

    std::unique_ptr<Inputs> m_inputs;
    double m_width = -1;
    std::unique_ptr<QTextLayout> m_layout;
};
