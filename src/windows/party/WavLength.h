#pragma once

#include <QtCore/QByteArray>
#include <optional>

// The playing time of a RIFF WAVE file from its "fmt " and "data" chunks; none when the bytes
// are not such a file. QSoundEffect does not tell a sound's length.
namespace WavLength {

std::optional<double> seconds(const QByteArray &file);

} // namespace WavLength
