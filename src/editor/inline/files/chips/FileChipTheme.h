#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>

// The colours and size a file chip in the text or a floating file card is drawn with: the
// note's text colour and opacity for the icon and name, its font size for the name. The accent
// and opacity are not drawn; they only tell the chips to be rebuilt when they change.
struct FileChipTheme
{
    QString accentHex;
    QString textHex;
    double opacity = 1;
    double textOpacity = 1;
    double baseFontSize = 18;

    bool operator==(const FileChipTheme &) const = default;

    // The contrast colour on the icon: black at 0.82 on a light body, else white at 0.96.
    QColor inkColor() const;
    // The icon body: the text colour at no less than 0.88.
    QColor bodyColor() const;
    // The file name: the text colour at no less than 0.7.
    QColor nameColor() const;
    // The name's size: baseFontSize − 7, kept within 9 … 11.
    double namePoints() const;

    // "#"s removed, exactly six hex digits; anything else is a mid grey. Alpha 1.
    static QColor colorFromHex(const QString &hex);
};
