#pragma once

#include "model/codeblocks/CodeBlockTheme.h"
#include "model/codeblocks/CodeSnippet.h"

#include <QtCore/QSizeF>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <optional>

// What a card face shows: the block, the note's block colours and the preview lines that fit.
struct CodeBlockFaceInputs
{
    CodeSnippet snippet;
    CodeBlockTheme theme;
    bool hidesTitle = false;
    int maxPreviewLines = 1;
    QStringList previewLines;
    int totalLineCount = 1;
    std::optional<QString> resolvedLanguage;

    bool isTextBlock() const { return snippet.isTextBlock(); }
};

// Draws the face of a code or text block card off screen. A block may be up to 1,000,000 pt on
// a side, so no image side goes beyond `maximumSidePixels`: a larger face is cut to its
// top-left part and the card's background fills the rest where it is drawn.
class CodeBlockFaceRenderer
{
public:
    static constexpr int maximumSidePixels = 8192;

    virtual ~CodeBlockFaceRenderer() = default;
    // The face at `size` points and `scale` pixels per point (the image's device pixel
    // ratio); null when the size is empty.
    virtual QImage render(const CodeBlockFaceInputs &inputs, QSizeF size, double scale) const = 0;

    // The renderer the cards use: the compact face, coloured for the block's language.
    static const CodeBlockFaceRenderer &standard();
    // The pixel size of a face, each side capped.
    static QSize pixelSize(QSizeF size, double scale);
    // The card fill a face is drawn on.
    static QColor background(const CodeBlockFaceInputs &inputs);
};
