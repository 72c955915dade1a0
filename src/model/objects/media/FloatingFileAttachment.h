#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/Date.h"

#include <QtCore/QUuid>

// A file shown as a card over the note; its bytes lie in the attachment file named by `id`
// and `fileExtension`.
struct FloatingFileAttachment
{
    FloatingObjectColorTheme colorTheme = FloatingObjectColorTheme::followNote;
    std::optional<QString> customColorHex;
    QUuid id;
    QString filename = QStringLiteral("Attachment");
    qint64 sizeBytes = 0;
    // 1 to 16 lower-case ASCII letters and digits.
    QString fileExtension = QStringLiteral("dat");
    QString utTypeIdentifier = QStringLiteral("public.data");
    Date addedAt;
    double x = 0;
    double y = 0;
    std::optional<QUuid> footnoteID;

    bool operator==(const FloatingFileAttachment &other) const;
};

MIRVO_DECLARE_JSON(FloatingFileAttachment)
