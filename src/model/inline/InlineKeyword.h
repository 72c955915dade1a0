#pragma once

#include "model/values/Date.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// A keyword pill in the note text. Its own rules come with the keyword pills; until then the
// members below are modelled and the rest of its object is kept as read.
struct InlineKeyword
{
    QUuid id;
    QString term;
    qint64 location = 0;
    qint64 length = 0;
    Date createdAt;
    RetainedJson retained;

    bool operator==(const InlineKeyword &other) const;
};

MIRVO_DECLARE_JSON(InlineKeyword)
