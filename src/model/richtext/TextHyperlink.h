#pragma once

#include "model/values/Json.h"
#include "model/values/Rgb.h"

#include <QtCore/QString>

// A link set on a range of an object's text (UTF-16 offset and length).
struct TextHyperlink
{
    qint64 location = 0;
    qint64 length = 0;
    QString destination;

    bool operator==(const TextHyperlink &other) const;

    // The links that still fit the text, sorted by location: non-empty, inside the text, not
    // overlapping an earlier survivor, on character boundaries and with a destination that
    // is a URL with a scheme. None when no link survives.
    static std::optional<QList<TextHyperlink>>
    sanitized(const std::optional<QList<TextHyperlink>> &links, const QString &text);
    // The colour links are drawn in over a background: a blue that reads against it.
    static Rgb linkColor(const Rgb &background);
};

// All three keys are required.
MIRVO_DECLARE_JSON(TextHyperlink)
