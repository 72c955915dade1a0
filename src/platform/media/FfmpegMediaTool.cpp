/*
 * Runs ffprobe and ffmpeg as child processes and turns their output or exit code into answers: a
 * probe report, a poster image, a usability verdict, decoded speech samples or an exported video.
 * The static functions build the argument lists, and startFfmpegJob puts one into an
 * FfmpegProcessJob that the caller then owns. The job gathers output in read and answers through
 * finish; stop drops the answer and kills the child. Small results come back through standard
 * output, while samples and exports go to a file and leave only success or an error to report.
 */
#include "platform/media/FfmpegMediaTool.h"

#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <cmath>

namespace {

// "file:" with the absolute path: never an option, never another protocol.
QString ffmpegFileArgument(const QString &path)
{
    return u"file:" + QFileInfo(path).absoluteFilePath();
}

// The common front of the ffmpeg command lines. The input comes last because position decides
// meaning: options put before this list, such as the poster's seek, apply to the input, and those
// appended after it apply to the output.
QStringList ffmpegInputArguments(const QString &path)
{
    return {QStringLiteral("-nostdin"),
            QStringLiteral("-hide_banner"),
            QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-protocol_whitelist"),
            QStringLiteral("file"),
            QStringLiteral("-i"),
            ffmpegFileArgument(path)};
}

QString ffmpegNumber(double value)
{
    // The C locale keeps digit grouping and local digits out of a filter expression. Zero decimals
    // round to a whole number, so 1279.6 becomes 1280.
    return QLocale::c().toString(value, 'f', 0);
}

// One child process with an optional time limit. Its answer is the standard output, or, when
// lines are wanted, each line as it comes. Stopping the job (cancelling or destroying it, or its
// limit) kills the process without waiting for it and drops the answer; the file the child was
// writing, if any, goes once it has ended, and the process object with it.
class FfmpegProcessJob final : public MediaToolJob
{
public:
    using Done = std::function<void(std::expected<QByteArray, MediaToolError>)>;

    FfmpegProcessJob(Scheduler &scheduler, std::optional<Clock::Duration> limit,
                     QString writtenFile, std::function<void(QByteArrayView)> onLine, Done done)
        : m_scheduler(scheduler), m_limit(limit), m_writtenFile(std::move(writtenFile)),
          m_onLine(std::move(onLine)), m_done(std::move(done)),
          // Held by the application too, so that one still ending at exit is reaped there.
          m_process(new QProcess(QCoreApplication::instance()))
    {}

    // The answer may destroy the job while the process is still delivering its signals: the
    // process goes on a later turn, or once it has ended.
    ~FfmpegProcessJob() override
    {
        // Drops the answer before anything else, so that a job destroyed halfway does not call
        // back into its owner.
        stop();
        QProcess *process = m_process;
        if (process->state() == QProcess::NotRunning) {
            process->deleteLater();
            return;
        }
        // The process is its own context here, because the job is gone by the time the child ends.
        connect(process, &QProcess::stateChanged, process,
                [process](QProcess::ProcessState state) {
                    if (state == QProcess::NotRunning)
                        process->deleteLater();
                });
    }

    void start(const QString &program, const QStringList &arguments)
    {
        // Keeps error text out of standard output, which is parsed as JSON, PNG or progress lines.
        m_process->setProcessChannelMode(QProcess::SeparateChannels);
        m_process->setStandardInputFile(QProcess::nullDevice());
        // Its messages name the file: they are never kept or logged.
        m_process->setStandardErrorFile(QProcess::nullDevice());
        connect(m_process, &QProcess::readyReadStandardOutput, this, &FfmpegProcessJob::read);
        // Other errors are passed over: a crash also emits finished, which reports it, but a
        // failed start does not.
        connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            qCWarning(lcAttachments) << "media tool could not start:" << m_program;
            // Reported inside start() at times: the answer never comes before the job is
            // handed back.
            m_scheduler.post(this,
                             [this] { finish(std::unexpected(MediaToolError::unavailable)); });
        });
        connect(m_process, &QProcess::finished, this,
                [this](int code, QProcess::ExitStatus status) {
                    // Output may still be waiting in the pipe when the child ends; it is taken in
                    // before the answer is given.
                    read();
                    if (status == QProcess::NormalExit && code == 0)
                        finish(std::move(m_output));
                    else
                        finish(std::unexpected(MediaToolError::failed));
                });
        if (m_limit)
            m_deadline = m_scheduler.schedule(*m_limit, this, [this] {
                // kill has to come before finish: it takes the written file's name to remove it
                // later, and finish clears that name.
                kill();
                finish(std::unexpected(MediaToolError::timedOut));
            });
        // Set before the start, since a failure can be signalled inside start() and its log line
        // uses this name. The directory is left out.
        m_program = QFileInfo(program).fileName();
        m_process->start(program, arguments);
    }

    void cancel() override { stop(); }

private:
    // Without a line receiver the output simply piles up for the answer. With one, whole lines are
    // handed over and removed, and only an unfinished tail stays: from "out_time_us=5\nprog" the
    // receiver gets the first 13 bytes and "prog" waits for the next read.
    void read()
    {
        m_output += m_process->readAllStandardOutput();
        if (m_onLine) {
            qsizetype end = 0;
            while ((end = m_output.indexOf('\n')) >= 0) {
                // The view points into m_output, so it is valid only during the call; a receiver
                // that wants to keep the line must copy it.
                m_onLine(QByteArrayView(m_output).first(end));
                // The receiver may have cancelled the job from inside the call, which empties
                // m_done; the remaining lines are then dropped.
                if (!m_done)
                    return;
                m_output.remove(0, end + 1);
            }
        }
        // Bounds memory: the whole answer for an ordinary job, or a single unfinished line when
        // lines are handed over.
        if (m_output.size() > FfmpegMediaTool::outputLimitBytes) {
            kill();
            finish(std::unexpected(MediaToolError::failed));
        }
    }

    // Never waits on the main thread: a killed child is gone within moments, and what it was
    // writing goes after it, so that nothing it still does can bring the file back.
    void kill()
    {
        // Disconnected first, so that the end of the killed child is not reported as a failure of
        // its own.
        m_process->disconnect(this);
        if (m_process->state() == QProcess::NotRunning)
            return;
        // The exchange leaves the name empty, so a second kill, such as the destructor's after a
        // timeout, does not arrange the removal again. The process is the context, so the removal
        // outlives the job.
        if (!m_writtenFile.isEmpty())
            connect(m_process, &QProcess::stateChanged, m_process,
                    [file = std::exchange(m_writtenFile, QString())](QProcess::ProcessState state) {
                        if (state == QProcess::NotRunning)
                            QFile::remove(file);
                    });
        m_process->kill();
    }

    void stop()
    {
        // An empty m_done is also what tells read to stop handing out lines.
        m_done = nullptr;
        m_deadline.cancel();
        kill();
    }

    // The answer runs last: it may destroy the job.
    void finish(std::expected<QByteArray, MediaToolError> result)
    {
        m_deadline.cancel();
        m_process->disconnect(this);
        // The child has ended or been stopped: its file is the receiver's now.
        m_writtenFile.clear();
        // Moving the answer out lets it run at most once: a later finish finds nothing to call.
        if (Done done = std::exchange(m_done, nullptr))
            done(std::move(result));
    }

    Scheduler &m_scheduler;
    // No value means the job runs until it ends or is stopped.
    std::optional<Clock::Duration> m_limit;
    // An output the child writes; removed when it is stopped before its answer.
    QString m_writtenFile;
    std::function<void(QByteArrayView)> m_onLine;
    Done m_done;
    // Owned by the application, not by the job; the destructor arranges its deletion.
    QProcess *m_process;
    QByteArray m_output;
    QString m_program;
    ScheduledWork m_deadline;
};

// The returned job must be kept for as long as the answer is wanted, because destroying it kills
// the child and drops the answer.
std::unique_ptr<MediaToolJob> startFfmpegJob(Scheduler &scheduler, const QString &program,
                                             const QStringList &arguments,
                                             std::optional<Clock::Duration> limit,
                                             std::function<void(QByteArrayView)> onLine,
                                             FfmpegProcessJob::Done done,
                                             QString writtenFile = {})
{
    auto job = std::make_unique<FfmpegProcessJob>(scheduler, limit, std::move(writtenFile),
                                                  std::move(onLine), std::move(done));
    job->start(program, arguments);
    return job;
}

} // namespace

FfmpegMediaTool::FfmpegMediaTool(Scheduler &scheduler, QString ffprobe, QString ffmpeg)
    : m_scheduler(scheduler), m_ffprobe(std::move(ffprobe)), m_ffmpeg(std::move(ffmpeg))
{}

QStringList FfmpegMediaTool::probeArguments(const QString &path)
{
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-protocol_whitelist"),
            QStringLiteral("file"),
            QStringLiteral("-show_entries"),
            MediaProbe::requestedEntries(),
            QStringLiteral("-of"),
            QStringLiteral("json"),
            ffmpegFileArgument(path)};
}

QStringList FfmpegMediaTool::posterArguments(const QString &path, int longestSide)
{
    // Keeps the side usable in the filter: 0 becomes 1 and 20000 becomes 16384.
    const QString side = QString::number(std::clamp(longestSide, 1, 16384));
    // Seeking before the input is exact while transcoding; the picture is turned upright by
    // ffmpeg's own rotation filter before it is scaled.
    QStringList arguments{QStringLiteral("-ss"), QStringLiteral("0.1")};
    arguments << ffmpegInputArguments(path);
    // Taking the minimum with the input's own size avoids enlarging small pictures. With a side of
    // 320, a 1920x1080 frame becomes 320x180 and a 200x100 frame stays as it is. The PNG goes to
    // standard output, where the job collects it.
    arguments << QStringLiteral("-frames:v") << QStringLiteral("1") << QStringLiteral("-vf")
              << QStringLiteral("scale=w='min(%1,iw)':h='min(%1,ih)'"
                                ":force_original_aspect_ratio=decrease")
                     .arg(side)
              << QStringLiteral("-f") << QStringLiteral("image2pipe") << QStringLiteral("-c:v")
              << QStringLiteral("png") << QStringLiteral("pipe:1");
    return arguments;
}

QStringList FfmpegMediaTool::usableArguments(const QString &path)
{
    // Decodes one video frame and throws it away, so the exit code alone is the verdict. A file
    // without a video stream fails, as the mapping is not optional.
    QStringList arguments = ffmpegInputArguments(path);
    arguments << QStringLiteral("-map") << QStringLiteral("0:v:0") << QStringLiteral("-frames:v")
              << QStringLiteral("1") << QStringLiteral("-f") << QStringLiteral("null")
              << QStringLiteral("-");
    return arguments;
}

QStringList FfmpegMediaTool::exportArguments(const MediaExportRequest &request)
{
    // For a 1280x720 box the longer side is 1280 and the shorter 720. A 1080x1920 portrait source
    // then takes the second branch of each expression and comes out as 720x1280. Sides are kept
    // even because yuv420p stores colour at half the width and height.
    const QString longer = ffmpegNumber(std::max(request.box.width, request.box.height));
    const QString shorter = ffmpegNumber(std::min(request.box.width, request.box.height));
    // The box holds a picture either way up: its longer side goes along the picture's.
    const QString scale =
        QStringLiteral("scale=w='if(gte(iw,ih),min(%1,iw),min(%2,iw))'"
                       ":h='if(gte(iw,ih),min(%2,ih),min(%1,ih))'"
                       ":force_original_aspect_ratio=decrease:force_divisible_by=2")
            .arg(longer, shorter);
    // At least 1, so that the rates derived from it stay positive. At 1000000 the peak rate is
    // 1200000, a fifth more, and the buffer is 2000000, two seconds' worth at the target rate.
    const qint64 video = std::max<qint64>(request.videoBitsPerSecond, 1);
    QStringList arguments = ffmpegInputArguments(request.sourcePath);
    arguments << QStringLiteral("-map") << QStringLiteral("0:v:0");
    // The question mark makes the sound optional, so a silent source still exports. With no audio
    // rate the track is not mapped at all, and the result has no sound.
    if (request.audioBitsPerSecond > 0)
        arguments << QStringLiteral("-map") << QStringLiteral("0:a:0?");
    arguments << QStringLiteral("-vf") << scale << QStringLiteral("-c:v")
              << QStringLiteral("libx264") << QStringLiteral("-preset")
              << QStringLiteral("veryfast") << QStringLiteral("-pix_fmt")
              << QStringLiteral("yuv420p") << QStringLiteral("-b:v") << QString::number(video)
              << QStringLiteral("-maxrate") << QString::number(video + video / 5)
              << QStringLiteral("-bufsize") << QString::number(2 * video);
    if (request.audioBitsPerSecond > 0)
        arguments << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a")
                  << QString::number(request.audioBitsPerSecond);
    // Moves the index to the front of the file, so that playback can begin before the whole of it
    // has arrived.
    arguments << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    if (request.fileSizeGuard > 0)
        arguments << QStringLiteral("-fs") << QString::number(request.fileSizeGuard);
    // The video goes to a file, which leaves standard output free for the progress lines that
    // progressSeconds reads. Overwriting is agreed to in advance, as nobody can answer a prompt.
    arguments << QStringLiteral("-progress") << QStringLiteral("pipe:1")
              << QStringLiteral("-stats_period") << QStringLiteral("0.3")
              << QStringLiteral("-nostats") << QStringLiteral("-y")
              << ffmpegFileArgument(request.outputPath);
    return arguments;
}

// Picks the one progress key of interest: "out_time_us=2500000" gives 2.5. Other keys, values that
// are not numbers, such as "N/A", and negative times give nothing, so the caller just skips the
// line.
std::optional<double> FfmpegMediaTool::progressSeconds(QByteArrayView line)
{
    constexpr QByteArrayView key = "out_time_us=";
    if (!line.startsWith(key))
        return std::nullopt;
    bool read = false;
    const qint64 microseconds = line.sliced(key.size()).trimmed().toLongLong(&read);
    if (!read || microseconds < 0)
        return std::nullopt;
    return double(microseconds) / 1e6;
}

std::unique_ptr<MediaToolJob> FfmpegMediaTool::probe(const QString &path, ProbeAnswer answer)
{
    return startFfmpegJob(m_scheduler, m_ffprobe, probeArguments(path), jobTimeLimit, {},
                          [answer = std::move(answer)](auto output) {
                              if (!output)
                                  answer(std::unexpected(output.error()));
                              else
                                  answer(MediaProbe::fromReport(*output));
                          });
}

std::unique_ptr<MediaToolJob> FfmpegMediaTool::poster(const QString &path, int longestSide,
                                                      PosterAnswer answer)
{
    return startFfmpegJob(m_scheduler, m_ffmpeg, posterArguments(path, longestSide), jobTimeLimit,
                          {}, [answer = std::move(answer)](auto output) {
                              if (!output) {
                                  answer(std::unexpected(output.error()));
                                  return;
                              }
                              // A zero exit does not prove that a picture was written, so empty or
                              // undecodable output counts as a failure too.
                              QImage image = QImage::fromData(*output, "PNG");
                              if (image.isNull())
                                  answer(std::unexpected(MediaToolError::failed));
                              else
                                  answer(std::move(image));
                          });
}

std::unique_ptr<MediaToolJob> FfmpegMediaTool::checkUsable(const QString &path, UsableAnswer answer)
{
    // A timeout or a tool that cannot start also answers false; the caller cannot tell these from
    // a bad file.
    return startFfmpegJob(
        m_scheduler, m_ffmpeg, usableArguments(path), jobTimeLimit, {},
        [answer = std::move(answer)](auto output) { answer(output.has_value()); });
}

QStringList FfmpegMediaTool::speechSampleArguments(const QString &path, const QString &outputPath)
{
    // Writes bare 16-bit little-endian mono samples at 16000 a second, with no header: one second
    // takes 32000 bytes, and the reader must know the format. A source without sound fails, since
    // this mapping is not optional.
    return ffmpegInputArguments(path)
           << QStringLiteral("-map") << QStringLiteral("0:a:0") << QStringLiteral("-ac")
           << QStringLiteral("1") << QStringLiteral("-ar") << QStringLiteral("16000")
           << QStringLiteral("-f") << QStringLiteral("s16le") << QStringLiteral("-y")
           << ffmpegFileArgument(outputPath);
}

std::unique_ptr<MediaToolJob> FfmpegMediaTool::decodeSpeechSamples(const QString &path,
                                                                   const QString &outputPath,
                                                                   ExportAnswer answer)
{
    // No time limit, as the work grows with the length of the recording; cancelling or destroying
    // the job is the way to end it early. Passing the output path lets the job remove a
    // half-written file when it is stopped. After an ordinary failed exit the file is left to the
    // receiver.
    return startFfmpegJob(
        m_scheduler, m_ffmpeg, speechSampleArguments(path, outputPath), std::nullopt, {},
        [answer = std::move(answer)](auto output) {
            if (output)
                answer({});
            else
                answer(std::unexpected(output.error()));
        },
        outputPath);
}

std::unique_ptr<MediaToolJob> FfmpegMediaTool::exportVideo(const MediaExportRequest &request,
                                                           ExportProgress progress,
                                                           ExportAnswer answer)
{
    // Also without a time limit. Standard output is used up line by line as progress, so the final
    // answer looks only at success or error. An empty progress callback is allowed.
    return startFfmpegJob(
        m_scheduler, m_ffmpeg, exportArguments(request), std::nullopt,
        [progress = std::move(progress)](QByteArrayView line) {
            if (const std::optional<double> seconds = progressSeconds(line); seconds && progress)
                progress(*seconds);
        },
        [answer = std::move(answer)](auto output) {
            if (output)
                answer({});
            else
                answer(std::unexpected(output.error()));
        },
        request.outputPath);
}
