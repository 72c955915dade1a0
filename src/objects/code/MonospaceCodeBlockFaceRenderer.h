#pragma once

#include "objects/code/CodeBlockFaceRenderer.h"

// The first face of code and text blocks: a rounded card in the block's colours, its title
// unless hidden, then as many preview lines as fit in a monospaced face.
class MonospaceCodeBlockFaceRenderer final : public CodeBlockFaceRenderer
{
public:
    QImage render(const CodeBlockFaceInputs &inputs, QSizeF size, double scale) const override;
};
