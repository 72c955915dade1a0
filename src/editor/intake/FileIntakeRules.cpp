/*
 * Decides how an incoming file is treated without changing any note: which paths of a drop count,
 * which road a file takes, where its chip starts and whether the note's totals leave space for it.
 * The functions keep no state about files or notes; callers pass in what is needed. road judges a
 * file by its own extension and size, while refusalForNewFile judges it against what the note
 * already holds, so a file may pass the first and still be refused by the second.
 */
#include "editor/intake/FileIntakeRules.h"

#include "editor/intake/AttachmentAlerts.h"
#include "model/objects/media/AttachmentLimits.h"

#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMimeDatabase>
#include <QtCore/QUrl>

namespace FileIntakeRules {

bool isImageFile(const QString &path)
{
    // MatchExtension goes by the name alone and never reads the content, so a text file named
    // "a.png" counts as an image. The folder test is needed because a folder can carry such a name
    // too.
    return !QFileInfo(path).isDir() && QMimeDatabase()
                                           .mimeTypeForFile(path, QMimeDatabase::MatchExtension)
                                           .name()
                                           .startsWith(u"image/");
}

QStringList droppedFilePaths(const QList<QUrl> &urls, bool includeImages)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        // URLs without a local path, such as web addresses, are skipped without any report to the
        // caller.
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (!includeImages && isImageFile(path))
            continue;
        paths.append(path);
    }
    return paths;
}

Road road(QStringView extension, qint64 size)
{
    const QString normalized = extension.toString();
    // Tested before the size, so a large video goes to the media intake and is never answered with
    // TooLarge here.
    if (AttachmentLimits::videoExtensions().contains(normalized) ||
        AttachmentLimits::audioExtensions().contains(normalized))
        return Road::Media;
    // A file exactly at the limit is still Ordinary; one byte more makes a PDF ShrinkPDF and other
    // extensions TooLarge.
    if (size <= maximumAttachmentBytes(extension))
        return Road::Ordinary;
    return normalized == u"pdf" ? Road::ShrinkPDF : Road::TooLarge;
}

Point chipPlacementStart(Point dropPoint)
{
    // A drop at (100, 100) starts the 66 by 81 chip at (67, 59.5). Nothing is clamped: a drop at
    // (10, 10) gives (-23, -30.5).
    return {dropPoint.x - chipSize.width / 2, dropPoint.y - chipSize.height / 2};
}

std::optional<Refusal> refusalForNewFile(const AttachmentTally &tally, QStringView extension,
                                         qint64 size)
{
    // The tally does not include the new file yet, so a count already at the maximum leaves no
    // place for it.
    if (tally.fileCount >= AttachmentLimits::maximumFileAttachments)
        return Refusal::TooManyFiles;
    // The byte checks add the new file first and compare with "greater than", so a file that fills
    // a budget exactly is accepted. A zip has to pass both this check and the note total.
    if (extension == u"zip" && tally.zipBytes + size > AttachmentLimits::noteZipBudget)
        return Refusal::ZipBudget;
    if (tally.noteBytes + size > AttachmentLimits::noteAttachmentBudget)
        return Refusal::NoteBudget;
    return std::nullopt;
}

QString uniformTypeIdentifier(QStringView extension)
{
    // Built once, on the first call. The keys are lower case and matched exactly, so "PDF" would
    // fall through to "public.data".
    static const QHash<QString, QString> identifiers{
        {QStringLiteral("pdf"), QStringLiteral("com.adobe.pdf")},
        {QStringLiteral("zip"), QStringLiteral("public.zip-archive")},
        {QStringLiteral("gz"), QStringLiteral("org.gnu.gnu-zip-archive")},
        {QStringLiteral("txt"), QStringLiteral("public.plain-text")},
        {QStringLiteral("md"), QStringLiteral("net.daringfireball.markdown")},
        {QStringLiteral("rtf"), QStringLiteral("public.rtf")},
        {QStringLiteral("html"), QStringLiteral("public.html")},
        {QStringLiteral("htm"), QStringLiteral("public.html")},
        {QStringLiteral("csv"), QStringLiteral("public.comma-separated-values-text")},
        {QStringLiteral("json"), QStringLiteral("public.json")},
        {QStringLiteral("xml"), QStringLiteral("public.xml")},
        {QStringLiteral("png"), QStringLiteral("public.png")},
        {QStringLiteral("jpg"), QStringLiteral("public.jpeg")},
        {QStringLiteral("jpeg"), QStringLiteral("public.jpeg")},
        {QStringLiteral("gif"), QStringLiteral("com.compuserve.gif")},
        {QStringLiteral("heic"), QStringLiteral("public.heic")},
        {QStringLiteral("tiff"), QStringLiteral("public.tiff")},
        {QStringLiteral("svg"), QStringLiteral("public.svg-image")},
        {QStringLiteral("mp3"), QStringLiteral("public.mp3")},
        {QStringLiteral("mp4"), QStringLiteral("public.mpeg-4")},
        {QStringLiteral("mov"), QStringLiteral("com.apple.quicktime-movie")},
        {QStringLiteral("doc"), QStringLiteral("com.microsoft.word.doc")},
        {QStringLiteral("docx"), QStringLiteral("org.openxmlformats.wordprocessingml.document")},
        {QStringLiteral("xls"), QStringLiteral("com.microsoft.excel.xls")},
        {QStringLiteral("xlsx"), QStringLiteral("org.openxmlformats.spreadsheetml.sheet")},
        {QStringLiteral("ppt"), QStringLiteral("com.microsoft.powerpoint.ppt")},
        {QStringLiteral("pptx"), QStringLiteral("org.openxmlformats.presentationml.presentation")},
        {QStringLiteral("odt"), QStringLiteral("org.oasis-open.opendocument.text")},
    };
    return identifiers.value(extension.toString(), QStringLiteral("public.data"));
}

} // namespace FileIntakeRules
