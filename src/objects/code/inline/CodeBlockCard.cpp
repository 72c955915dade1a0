/*
 * Computes a card's width and collects what its face is rendered from.
 */
#include "objects/code/inline/CodeBlockCard.h"

#include "model/codeblocks/CodeBlockLanguages.h"

#include <algorithm>

namespace CodeBlockCard {

double width(double lineWidth)
{
    // The minimum wins on a narrow line: 300 gives 296, but 100 gives 96 and is raised to 220.
    return std::clamp(std::max(lineWidth - 4, 0.0), minimumWidth, maximumWidth);
}

CodeBlockFaceInputs faceInputs(const CodeSnippet &snippet, const CodeBlockTheme &theme)
{
    CodeBlockFaceInputs inputs;
    inputs.snippet = snippet;
    inputs.theme = theme;
    inputs.maxPreviewLines = maxPreviewLines;
    if (!snippet.isTextBlock()) {
        const QStringList lines = splitCodeLines(snippet.code);
        // first() needs a count within the list, hence the min. The full count is kept beside it:
        // 9 lines give 6 in the preview and a total of 9.
        inputs.previewLines = lines.first(std::min<qsizetype>(lines.size(), maxPreviewLines));
        inputs.totalLineCount = int(lines.size());
    }
    inputs.resolvedLanguage = CodeBlockLanguages::resolvedLanguage(snippet.language, snippet.code);
    return inputs;
}

} // namespace CodeBlockCard
