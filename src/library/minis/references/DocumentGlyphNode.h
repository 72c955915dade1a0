#pragma once

#include "library/cardbody/CardNode.h"
#include "model/values/Rgb.h"

#include <optional>

// A document mini's sheet of paper, 32 × 39 pt: the sheet in the mini's accent with its top
// corner folded over, in the ink that stands out on it, and the file's extension near its foot.
class DocumentGlyphNode final : public CardNode
{
public:
    DocumentGlyphNode(const Rgb &accent, const std::optional<QString> &extensionLabel);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

    // The ink of the fold, the outline and the label.
    const Rgb &ink() const { return m_ink; }

private:
    Rgb m_accent;
    Rgb m_ink;
};
