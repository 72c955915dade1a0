#pragma once

#include <QtCore/QString>
#include <QtGui/QFont>

// One line of text made to fit a width: its font shrinks in half-point steps, down to
// `minimumScale` of its size, before the text is cut short with an ellipsis. The font keeps the
// unit its size was given in (pixels for the program's own fonts).
struct FittedText
{
    QFont font;
    QString text;

    static FittedText fit(const QString &text, const QFont &font, double width,
                          double minimumScale);
    // The whole pixels `text` takes in `font`, or `designWidth` where that is more: a frame the
    // design sizes for its own font still holds the text in a wider one.
    static int frameWidth(const QFont &font, const QString &text, int designWidth);
};
