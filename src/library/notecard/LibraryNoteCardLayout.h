#pragma once

#include <QtCore/QRectF>
#include <functional>

// Where the rows of a library note card go, 224 high with 14 of padding and 7 between rows:
// the header (badges, title, actions button, badges), the accent rule under a dark top, the
// body region taking what is left, the reminder caption and the footer (text at the left,
// chips at the right, both on its bottom). Pure geometry in the card's coordinates.
struct LibraryNoteCardLayout
{
    struct Measures
    {
        double width = 0;
        double badgesWidth = 0; // 0: no badges
        bool badgesOnLeft = false;
        // The title's height when it may take this width.
        std::function<double(double width)> titleHeight;
        bool showsRule = false;
        double captionHeight = 0; // 0: no caption
        double chipRowWidth = 0;  // 0: no chips
        double footerTextHeight = 0;
    };

    QRectF badges;
    QRectF title;
    QRectF actions;
    QRectF rule;
    QRectF body;
    QRectF caption;
    QRectF footerText;
    QRectF chips;

    static LibraryNoteCardLayout of(const Measures &measures);
};
