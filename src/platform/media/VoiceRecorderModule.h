#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <memory>
#include <optional>

class VoiceRecorder;

// The voice recorder module (libmirvo_voice): recording over Qt Multimedia, loaded with the
// first recording, so a program that records nothing never loads the capture libraries.
// Without the module every start answers "unavailable".
namespace VoiceRecorderModule {

// Records into `stagingFolder`, made 0700 on first use.
std::unique_ptr<VoiceRecorder> create(const QString &stagingFolder);

// "<folder>/mirvo-voice-<UUID>": where a request's recording goes, without its extension.
QString fileBase(const QString &stagingFolder, const QUuid &requestID);
// Makes the folder when missing, checks that it is private, and makes "<base>.mp4" empty,
// 0600 and exclusively; the base, or none when either failed.
std::optional<QString> makeRecordingFile(const QString &stagingFolder, const QUuid &requestID);

} // namespace VoiceRecorderModule
