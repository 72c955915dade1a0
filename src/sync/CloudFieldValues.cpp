/*
 * Converts a font choice to the bytes of a record field and back, going through the choice's own
 * JSON reader and writer.
 */
#include "sync/CloudFieldValues.h"

#include "model/appearance/fonts/NoteFontChoice.h"
#include "sync/CloudRecord.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace CloudFieldValues {

QByteArray fontChoiceBytes(const NoteFontChoice &choice)
{
    return QJsonDocument(Json<NoteFontChoice>::write(choice).toObject())
        .toJson(QJsonDocument::Compact);
}

std::optional<NoteFontChoice> fontChoice(const CloudRecord &record, const QString &key)
{
    // Each step below can fail by itself: no bytes under the key, no valid JSON, no object, or an
    // object the reader refuses. All end as nothing.
    const std::optional<QByteArray> bytes = record.bytes(key);
    if (!bytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    JsonResult<NoteFontChoice> choice = Json<NoteFontChoice>::read(document.object());
    if (!choice)
        return std::nullopt;
    return std::move(*choice);
}

} // namespace CloudFieldValues
