#pragma once

#include "model/values/Date.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// A footnote of the note. Its own rules come with the footnotes; until then the members below are
// modelled and the rest of its object is kept as read.
struct InlineFootnote
{
    QUuid id;
    QString text;
    Date addedAt;
    std::optional<bool> isUnplaced;
    RetainedJson retained;

    bool operator==(const InlineFootnote &other) const;
};

MIRVO_DECLARE_JSON(InlineFootnote)
