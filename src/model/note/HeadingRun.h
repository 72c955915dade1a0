#pragma once

#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// A heading range of the note text. Its own rules come with the heading runs; until then the
// members below are modelled and the rest of its object is kept as read.
struct HeadingRun
{
    qint64 location = 0;
    qint64 length = 0;
    qint64 level = 1;
    std::optional<QString> text;
    RetainedJson retained;

    bool operator==(const HeadingRun &other) const;
};

MIRVO_DECLARE_JSON(HeadingRun)
