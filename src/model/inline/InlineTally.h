#pragma once

#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// A tally counter inside the note text. Its own rules come with the inline items; until then the
// members below are modelled and the rest of its object is kept as read.
struct InlineTally
{
    QUuid id;
    qint64 count = 0;
    RetainedJson retained;

    bool operator==(const InlineTally &other) const;
};

MIRVO_DECLARE_JSON(InlineTally)
