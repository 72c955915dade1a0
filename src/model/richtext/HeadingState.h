#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// The heading state of the lines a formatting command acts on: those of them that hold text,
// and the level (1 to 3) they share; `uniform` is false when their levels differ, and the level
// is none then and for body text.
struct HeadingState
{
    QList<TextRange> lines;
    std::optional<int> level;
    bool uniform = true;

    // "Heading 1" to "Heading 3", and "Body Text" for none.
    static QString title(std::optional<int> level);
};
