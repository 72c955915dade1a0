#pragma once

#include "platform/media/MediaTool.h"

#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <memory>

// A media tool the test answers by hand. Every job is kept as a call in the order it came; an
// answer reaches the caller only while the job is neither cancelled nor destroyed, as with the
// real tool.
class FakeMediaTool final : public MediaTool
{
public:
    struct Call
    {
        enum class Kind { probe, poster, usable, exportVideo, decodeSpeech };
        Kind kind = Kind::probe;
        QString path;
        int longestSide = 0;
        MediaExportRequest request;
        ProbeAnswer probeAnswer;
        PosterAnswer posterAnswer;
        UsableAnswer usableAnswer;
        ExportProgress exportProgress;
        ExportAnswer exportAnswer;
        bool cancelled = false;
        bool answered = false;

        bool isOpen() const { return !cancelled && !answered; }
        // Each answer is given once, and only to a job that still runs.
        void answerProbe(std::expected<MediaProbe, MediaToolError> probe)
        {
            if (!isOpen())
                return;
            answered = true;
            // A copy: the answer may destroy the job, and with it what the call holds.
            const ProbeAnswer answer = probeAnswer;
            answer(std::move(probe));
        }
        void answerPoster(std::expected<QImage, MediaToolError> image)
        {
            if (!isOpen())
                return;
            answered = true;
            // A copy: the answer may destroy the job, and with it what the call holds.
            const PosterAnswer answer = posterAnswer;
            answer(std::move(image));
        }
        void answerUsable(bool usable)
        {
            if (!isOpen())
                return;
            answered = true;
            // A copy: the answer may destroy the job, and with it what the call holds.
            const UsableAnswer answer = usableAnswer;
            answer(usable);
        }
        void reportExport(double seconds)
        {
            if (isOpen() && exportProgress)
                exportProgress(seconds);
        }
        void answerExport(std::expected<void, MediaToolError> result)
        {
            if (!isOpen())
                return;
            answered = true;
            // A copy: the answer may destroy the job, and with it what the call holds.
            const ExportAnswer answer = exportAnswer;
            answer(result);
        }
    };

    std::unique_ptr<MediaToolJob> probe(const QString &path, ProbeAnswer answer) override
    {
        auto call = add(Call::Kind::probe, path);
        call->probeAnswer = std::move(answer);
        return job(call);
    }
    std::unique_ptr<MediaToolJob> poster(const QString &path, int longestSide,
                                         PosterAnswer answer) override
    {
        auto call = add(Call::Kind::poster, path);
        call->longestSide = longestSide;
        call->posterAnswer = std::move(answer);
        return job(call);
    }
    std::unique_ptr<MediaToolJob> checkUsable(const QString &path, UsableAnswer answer) override
    {
        auto call = add(Call::Kind::usable, path);
        call->usableAnswer = std::move(answer);
        return job(call);
    }
    std::unique_ptr<MediaToolJob> exportVideo(const MediaExportRequest &request,
                                              ExportProgress progress, ExportAnswer answer) override
    {
        auto call = add(Call::Kind::exportVideo, request.sourcePath);
        call->request = request;
        call->exportProgress = std::move(progress);
        call->exportAnswer = std::move(answer);
        return job(call);
    }

    std::unique_ptr<MediaToolJob> decodeSpeechSamples(const QString &path,
                                                      const QString &outputPath,
                                                      ExportAnswer answer) override
    {
        auto call = add(Call::Kind::decodeSpeech, path);
        call->request.outputPath = outputPath;
        call->exportAnswer = std::move(answer);
        return job(call);
    }

    // The newest call of a kind still waiting for its answer; none when there is none.
    std::shared_ptr<Call> open(Call::Kind kind) const
    {
        for (auto it = calls.crbegin(); it != calls.crend(); ++it)
            if ((*it)->kind == kind && (*it)->isOpen())
                return *it;
        return nullptr;
    }
    qsizetype count(Call::Kind kind) const
    {
        return std::count_if(calls.cbegin(), calls.cend(),
                             [kind](const auto &call) { return call->kind == kind; });
    }

    QList<std::shared_ptr<Call>> calls;

private:
    class Job final : public MediaToolJob
    {
    public:
        explicit Job(std::shared_ptr<Call> call) : m_call(std::move(call)) {}
        ~Job() override { cancel(); }
        // A stopped export removes its output, as the real one does once its child has ended.
        void cancel() override
        {
            const auto call = m_call.lock();
            if (!call || !call->isOpen())
                return;
            call->cancelled = true;
            if (call->kind == Call::Kind::exportVideo)
                QFile::remove(call->request.outputPath);
        }

    private:
        std::weak_ptr<Call> m_call;
    };

    std::shared_ptr<Call> add(Call::Kind kind, const QString &path)
    {
        auto call = std::make_shared<Call>();
        call->kind = kind;
        call->path = path;
        calls.append(call);
        return call;
    }
    static std::unique_ptr<MediaToolJob> job(const std::shared_ptr<Call> &call)
    {
        return std::make_unique<Job>(call);
    }
};

// A probe report of one video stream (and a sound one when asked), as ffprobe gives it.
inline MediaProbe fakeVideoProbe(Size stored, int clockwiseRotation = 0,
                                 std::optional<double> seconds = 10, bool withAudio = true)
{
    MediaProbe probe;
    probe.durationSeconds = seconds;
    MediaStreamInfo video;
    video.type = MediaStreamInfo::Type::video;
    video.codec = QStringLiteral("h264");
    video.storedSize = stored;
    video.clockwiseRotation = clockwiseRotation;
    probe.streams.append(video);
    if (withAudio) {
        MediaStreamInfo audio;
        audio.type = MediaStreamInfo::Type::audio;
        audio.codec = QStringLiteral("aac");
        probe.streams.append(audio);
    }
    return probe;
}
