#pragma once

#include "model/values/Json.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

// One live calculation stamped into the note text: its expression and the result shown for
// it over a UTF-16 range of the text.
struct LiveCalc
{
    QUuid id;
    qint64 location = 0;
    qint64 length = 0;
    QString expression;
    QString snapshot;
    // "stored", "linePrefix" or "invalidStored"; any other text is kept as read.
    QString kind = QStringLiteral("stored");
    // Absent: the calculation feature's default locale.
    std::optional<QString> localeIdentifier;

    // The identifier is fresh on every snapshot of the editor, so it is not compared.
    bool operator==(const LiveCalc &other) const;
};

MIRVO_DECLARE_JSON(LiveCalc)
