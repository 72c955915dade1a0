#pragma once

#include "library/cardbody/CardNode.h"
#include "model/previews/MiniFrame.h"
#include "widgets/CardSymbols.h"

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <functional>

// A picture's thumbnail at its media size: the picture filling the frame (cut to it, keeping its
// own aspect) or, while there is none, a fallback symbol at 16 points; all of it turned about
// the centre. The picture is asked for at every paint, so one decoded later shows without a
// rebuild.
class ImageThumbnailNode final : public CardNode
{
public:
    // The picture to show now; a null one shows the symbol.
    using Picture = std::function<QImage()>;

    // A rotation that is not a number counts as none.
    ImageThumbnailNode(MediaSizing sizing, double rotation, Picture picture, QColor fallbackColor,
                       CardSymbols::Symbol fallback = CardSymbols::Symbol::photo);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

private:
    MediaSizing m_sizing;
    double m_rotationDegrees;
    Picture m_picture;
    QColor m_fallbackColor;
    CardSymbols::Symbol m_fallback;
};
