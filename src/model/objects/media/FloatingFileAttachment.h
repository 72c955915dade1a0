#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/values/Date.h"

#include <QtCore/QUuid>

// A file shown as a card over the note; its bytes lie in the attachment file named by `id`
// and `fileExtension`.
struct FloatingFileAttachment : PlacedFloatingObject
{
    QString filename = QStringLiteral("Attachment");
    qint64 sizeBytes = 0;
    // 1 to 16 lower-case ASCII letters and digits.
    QString fileExtension = QStringLiteral("dat");
    QString utTypeIdentifier = QStringLiteral("public.data");
    Date addedAt;
    std::optional<QUuid> footnoteID;

    bool operator==(const FloatingFileAttachment &other) const;
};

template<> struct Json<FloatingFileAttachment> : FloatingObjectRecord<FloatingFileAttachment>
{};
