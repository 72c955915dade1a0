#pragma once

#include "objects/code/CodeBlockFaceRenderer.h"

// The card face of code and text blocks: a rounded card in the block's theme colours with the
// first lines of code coloured for their language, or a text block's title and the start of
// its formatted text, a fade when more follows and a "Show code…" or "Show text…" hint.
class CompactCodeBlockFaceRenderer final : public CodeBlockFaceRenderer
{
public:
    QImage render(const CodeBlockFaceInputs &inputs, QSizeF size, double scale) const override;
};
