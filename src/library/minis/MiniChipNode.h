#pragma once

#include "library/cardbody/CardNode.h"
#include "library/cardbody/CardStaticLine.h"
#include "model/previews/MiniFrame.h"
#include "model/previews/StructuredCardPreview.h"
#include "model/values/Rgb.h"

// The stand-in drawing of a kind whose own mini comes later: a rounded chip naming the kind
// and the object's title. It fills the width offered, or takes a media frame's size.
class MiniChipNode final : public CardNode
{
public:
    MiniChipNode(StructuredCardPreview::Kind kind, QString title, Rgb accent,
                 std::optional<MediaSizing> media = std::nullopt);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

    static QString kindName(StructuredCardPreview::Kind kind);

private:
    QString m_kindName;
    QString m_title;
    Rgb m_accent;
    std::optional<MediaSizing> m_media;
    // Cut to the width at layout, so painting only draws.
    CardStaticLine m_shownKind;
    CardStaticLine m_shownTitle;
};
