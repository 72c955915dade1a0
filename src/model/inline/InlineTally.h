#pragma once

#include "model/values/Json.h"

#include <QtCore/QUuid>

// A counter inside the note text; its count never leaves 0...999,999,999.
struct InlineTally
{
    static constexpr qint64 highestCount = 999'999'999;

    QUuid id;
    qint64 count = 0;

    bool operator==(const InlineTally &) const = default;

    // A fresh identifier and a count of 0.
    static InlineTally make();
    static qint64 clampedCount(qint64 count);
};

MIRVO_DECLARE_JSON(InlineTally)
