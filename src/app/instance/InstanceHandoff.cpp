/*
 * Converts a hand-off to and from a length-prefixed JSON frame, so that a reader of a byte stream
 * can tell when a message is whole. Decoding has three outcomes: an error, no value while bytes
 * are still lacking, or the hand-off. It keeps nothing between calls, so the bytes passed must
 * start at the frame's first byte.
 */
#include "app/instance/InstanceHandoff.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QtEndian>

namespace {
constexpr qsizetype headerSize = 4;
}

QByteArray InstanceHandoff::encode() const
{
    const QJsonObject object{
        {QStringLiteral("arguments"), QJsonArray::fromStringList(arguments)},
        {QStringLiteral("workingDirectory"), workingDirectory},
    };
    const QByteArray body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    QByteArray frame(headerSize, Qt::Uninitialized);
    // The prefix counts the body alone: 300 bytes of JSON give 00 00 01 2C and a frame of 304
    // bytes.
    qToBigEndian(quint32(body.size()), frame.data());
    return frame + body;
}

std::expected<std::optional<InstanceHandoff>, InstanceHandoff::DecodeError>
InstanceHandoff::decode(const QByteArray &bytes)
{
    if (bytes.size() < headerSize)
        return std::nullopt;
    const qsizetype bodySize = qFromBigEndian<quint32>(bytes.constData());
    // Tested before the body has arrived, so an oversized announcement is refused on its first
    // four bytes. The largest body accepted is 1048576 - 4 = 1048572 bytes.
    if (bodySize > maximumEncodedSize - headerSize)
        return std::unexpected(DecodeError::Oversized);
    if (bytes.size() < headerSize + bodySize)
        return std::nullopt;

    QJsonParseError parseError;
    const QJsonDocument document =
        QJsonDocument::fromJson(bytes.mid(headerSize, bodySize), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return std::unexpected(DecodeError::Malformed);
    const QJsonObject object = document.object();
    const QJsonValue arguments = object.value(QStringLiteral("arguments"));
    const QJsonValue workingDirectory = object.value(QStringLiteral("workingDirectory"));
    // A missing key gives an undefined value, which fails these tests just as a wrong type does.
    if (!arguments.isArray() || !workingDirectory.isString())
        return std::unexpected(DecodeError::Malformed);

    InstanceHandoff handoff;
    handoff.workingDirectory = workingDirectory.toString();
    for (const QJsonValue &argument : arguments.toArray()) {
        // Without this test toString would turn a number or an object into an empty argument.
        if (!argument.isString())
            return std::unexpected(DecodeError::Malformed);
        handoff.arguments << argument.toString();
    }
    return handoff;
}
