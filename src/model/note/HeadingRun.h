#pragma once

#include "model/richtext/TextAttribute.h"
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
    // A level from 1 to 3 over a range that still holds the run's text.
    bool appliesTo(const QString &body) const;

    // The run of a "mirvoHeadingLevel" range of the body: nothing for an empty range or a value
    // that is not a level from 1 to 3.
    static std::optional<HeadingRun> fromLevelRun(const QString &body, qint64 location,
                                                  qint64 length, const AttributeValue &level);
};

MIRVO_DECLARE_JSON(HeadingRun)
