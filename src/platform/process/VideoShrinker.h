#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>

class ShrinkProgress;

// Re-encodes a video toward a size in bytes, for videos too large to attach as they are.
class VideoShrinker
{
public:
    // How a shrink ended. A failed or cancelled shrink leaves no output behind.
    struct Outcome
    {
        enum class Kind { Done, Failed, Cancelled };
        Kind kind = Kind::Failed;
        // Done: the shrunk file.
        QString outputPath;

        static Outcome done(QString outputPath) { return {Kind::Done, std::move(outputPath)}; }
        static Outcome failed() { return {Kind::Failed, {}}; }
        static Outcome cancelled() { return {Kind::Cancelled, {}}; }

        bool operator==(const Outcome &) const = default;
    };

    virtual ~VideoShrinker() = default;

    // Starts re-encoding `sourcePath` into `outputPath` (an MP4 file) on the shrinker's own
    // thread, aiming at `targetBytes` or less. `progress` hears how far it got and carries the
    // user's cancel; `completion` runs once, on the main thread.
    virtual void shrink(const QString &sourcePath, const QString &outputPath, qint64 targetBytes,
                        std::shared_ptr<ShrinkProgress> progress,
                        std::function<void(Outcome)> completion) = 0;
};
