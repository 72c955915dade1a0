#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>

class ShrinkProgress;

// Re-encodes a video too large to attach as it is into a smaller MPEG-4 copy.
class VideoShrinker
{
public:
    // How a shrink ended. A failed or cancelled shrink leaves no output behind.
    struct Outcome
    {
        enum class Kind { Done, Failed, Cancelled };
        Kind kind = Kind::Failed;
        // Done: the shrunk file, which the receiver now owns.
        QString outputPath;

        static Outcome done(QString outputPath) { return {Kind::Done, std::move(outputPath)}; }
        static Outcome failed() { return {Kind::Failed, {}}; }
        static Outcome cancelled() { return {Kind::Cancelled, {}}; }

        bool operator==(const Outcome &) const = default;
    };

    virtual ~VideoShrinker() = default;

    // Shrinks `sourcePath` toward `targetBytes`, into a new file of at most `maxBytes` that
    // is smaller than the source and as long as it. Shrinks run one at a time, later ones
    // waiting their turn; the source is never changed. `progress` hears how far it got and
    // carries the user's cancel; `completion` runs once, on the main thread.
    virtual void shrink(const QString &sourcePath, qint64 targetBytes, qint64 maxBytes,
                        std::shared_ptr<ShrinkProgress> progress,
                        std::function<void(Outcome)> completion) = 0;
};
