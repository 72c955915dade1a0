#pragma once

#include <QtCore/QtGlobal>

class AttributedText;
struct MiniColorInputs;

// The code mini's text in the monospaced font, coloured by its theme's syntax colours unless
// it is plain text. Colouring is done once per object, theme, language and text and kept in a
// process-wide store of the most recently used results. Main thread only.
namespace MiniCodeHighlight {

inline constexpr qsizetype cacheLimit = 60;
inline constexpr double fontPoints = 10.5;

AttributedText highlightedCode(const MiniColorInputs &inputs);
qsizetype cachedCount();

} // namespace MiniCodeHighlight
