#pragma once

#include "model/appearance/AppearanceEnums.h"
#include "model/values/Rgb.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <optional>

struct NoteRecord;

// The colours, font and hit zones of a sealed note's face, derived from the locked record and
// the face's size alone: nothing of the body is read.
struct SealedFaceLook
{
    double opacity = 1;
    Rgb accent;       // at the content opacity
    QColor titleColor;
    QColor closeTint;
    std::optional<QList<QColor>> rainbowPalette;

    static SealedFaceLook derive(const NoteRecord &note, bool darkMode);
    // The note's opacity when its text follows it, else its text opacity, kept in 0.1...1; a
    // value that is not a number shows fully.
    static double contentOpacity(const NoteRecord &note);
    // The 18-point bold title in the note's font, fitted to the title line.
    static QFont titleFont(const NoteRecord &note);
    // What assistive tools call the face: the trimmed title, or "Locked Note" for none.
    static QString accessibleLabel(const QString &title);
    static QString placeholder();
    static Qt::Alignment alignment(TitleAlignment alignment);
};

// Where presses on the face do not unlock, in its own coordinates (y downward from the top).
struct SealedFaceZones
{
    static constexpr double zoneHeight = 40;
    static constexpr double titleBandHeight = 46.75;
    static constexpr double titlelessDragHeight = 52;

    QRectF closeZone;
    QRectF badgeZone;

    // `badgeStripWidth` is the width the title badges take in the band.
    static SealedFaceZones of(double width, bool badgesOnLeft, bool returnArrowOnCloseEdge,
                              double badgeStripWidth);
};

// The room the title keeps free on each side for the badges and the close button.
struct SealedTitleReserves
{
    double leading = 0;
    double trailing = 0;

    static SealedTitleReserves of(double rightReservedWidth, bool returnArrowOnCloseEdge,
                                  bool badgesOnLeft, TitleAlignment alignment);
};
