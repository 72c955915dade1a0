#pragma once

#include <QtCore/QString>
#include <optional>

class QDateTime;

// What decides whether a finished recording goes into its note, and the texts that say why not.
namespace VoiceMemoRules {

inline constexpr qint64 largestRecordingBytes = 300'000'000;
inline constexpr qint64 noteAttachmentLimitBytes = 600'000'000;
inline constexpr double objectWidth = 360;
inline constexpr double objectHeight = 48;

enum class Refusal { empty, tooLarge, noteLimit };

// Why a recording of `size` bytes cannot join a note whose attachments take `noteTotal`
// bytes; none when it fits (exactly filling the note's limit fits).
std::optional<Refusal> refusal(qint64 size, qint64 noteTotal);

// "Voice Memo 2026-03-05 14.07.09.m4a": Western digits in every locale, the local time.
QString memoName(const QDateTime &savedAt);

QString tooLargeMessage(const QString &memoName, qint64 size);
QString noteLimitMessage(const QString &memoName, qint64 size, qint64 noteTotal);

} // namespace VoiceMemoRules
