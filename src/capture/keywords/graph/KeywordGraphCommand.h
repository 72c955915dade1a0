#pragma once

#include <QtCore/QtGlobal>

// A camera command of the keyword graph's strip, numbered so that a canvas carries out each
// one once however often it is handed the same.
struct KeywordGraphCommand
{
    enum class Kind { fit, zoomIn, zoomOut, actualSize, rearrange };

    Kind kind = Kind::fit;
    qint64 ticket = 0;

    bool operator==(const KeywordGraphCommand &) const = default;
};
