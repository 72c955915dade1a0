#pragma once

#include <QtCore/qglobal.h>

// A range of text in UTF-16 units.
struct TextRange
{
    qsizetype location = 0;
    qsizetype length = 0;

    qsizetype end() const { return location + length; }
    bool operator==(const TextRange &) const = default;
};
