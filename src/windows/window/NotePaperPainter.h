#pragma once

#include "model/appearance/NoteOutlineEffect.h"
#include "model/values/Rgb.h"
#include "windows/window/PaperStyle.h"

#include <optional>

class QImage;
class QPainter;
class QRectF;
class QSize;

// The note's border over its content: a plain tinted line, a flat line, a glass edge, or the
// coloured outline with its glow that some themes draw.
struct NoteChromeStyle
{
    Rgb edgeTint;
    double opacity = 1;
    bool flatBorder = false;
    bool glassBorder = false;
    std::optional<NoteOutlineEffect> outlineEffect;

    bool operator==(const NoteChromeStyle &) const = default;
};

// The small tinted drop shadow under the note's content.
struct NoteShadowStyle
{
    Rgb edgeTint;
    double opacity = 1;
    bool enabled = true;

    bool operator==(const NoteShadowStyle &) const = default;

    static constexpr double blurRadius = 3;
    static constexpr double downwardOffset = 1;
};

// Everything a note's paper is drawn from.
struct NotePaperLayers
{
    StickySurfaceStyle surface;
    NoteChromeStyle chrome;
    NoteShadowStyle shadow;

    bool operator==(const NotePaperLayers &) const = default;
};

// Draws the paper, its border and its shadow in a widget's own top-left coordinates.
namespace NotePaperPainter {

// The paper layers, clipped to the paper shape. The backdrop blur is not painted here: it is
// a request to the compositor (NoteBackdropBlur).
void paintSurface(QPainter &painter, const QRectF &bounds, const StickySurfaceStyle &style);
void paintChrome(QPainter &painter, const QRectF &bounds, const NoteChromeStyle &style);
// `blurredMask` comes from shadowMask() for the same bounds; `contentAlpha` is how opaque the
// content casting the shadow is.
void paintShadow(QPainter &painter, const QRectF &bounds, const NoteShadowStyle &style,
                 const QImage &blurredMask, double contentAlpha);
// The paper shape as an alpha mask, blurred by the shadow radius, at the given pixel size.
QImage shadowMask(const QSize &pixelSize, double devicePixelRatio);
// Draws the shadow, paper and border together at the painter's origin, at a pixel size. They are
// drawn once and kept: notes share a few sizes and styles, and drawing every layer again for
// every exposure of every note was most of the work of showing many notes.
void drawNote(QPainter &painter, const QSize &pixelSize, double devicePixelRatio,
              const NotePaperLayers &layers);
// The bytes of pixels kept for drawNote.
qint64 keptNoteImageBytes();

} // namespace NotePaperPainter
