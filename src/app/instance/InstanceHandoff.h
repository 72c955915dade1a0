#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <expected>
#include <optional>

// What a second copy of the program hands to the running one: its arguments (URLs, files,
// actions) and the folder relative paths among them are relative to.
struct InstanceHandoff
{
    QStringList arguments;
    QString workingDirectory;

    bool operator==(const InstanceHandoff &) const = default;

    // A larger message is refused: it comes from outside the running copy.
    static constexpr qsizetype maximumEncodedSize = 1 << 20;
    static constexpr auto socketName = "instance.sock";

    // A 4-byte big-endian length, then compact JSON.
    QByteArray encode() const;
    // Reads one complete frame from the front of the bytes: none while incomplete; an error when
    // the frame is oversized or not the expected JSON.
    enum class DecodeError { Oversized, Malformed };
    static std::expected<std::optional<InstanceHandoff>, DecodeError>
    decode(const QByteArray &bytes);
};
