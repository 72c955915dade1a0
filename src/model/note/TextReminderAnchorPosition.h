#pragma once

#include "model/values/RetainedJson.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

class AttributedText;

// Where a reminder anchor sits in the note text. Its own rules come with the reminder anchors;
// until then the members below are modelled and the rest of its object is kept as read.
struct TextReminderAnchorPosition
{
    QUuid anchorID;
    qint64 location = 0;
    qint64 length = 0;
    RetainedJson retained;

    bool operator==(const TextReminderAnchorPosition &other) const;

    // The anchors marked in the text, in text order; anchors already known keep what they
    // carried beyond their place.
    static QList<TextReminderAnchorPosition> collect(const AttributedText &text,
                                                     const QList<TextReminderAnchorPosition> &known);
};

MIRVO_DECLARE_JSON(TextReminderAnchorPosition)
