/*
 * Finds a file name that clashes with none already in use by numbering the proposed one, and
 * collects the names that floating files and videos occupy.
 */
#include "editor/clipboard/UniqueAttachmentFilename.h"

#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingVideo.h"

namespace {

constexpr int uniqueFilenameLastNumber = 9999;

// Canonically equivalent names compare equal in their decomposed form.
QString uniqueFilenameComparable(const QString &name)
{
    return name.normalized(QString::NormalizationForm_D);
}

} // namespace

QString uniqueAttachmentFilename(const QString &proposed, const QSet<QString> &inUse)
{
    // Names are normalized once up front, so testing a candidate takes one lookup.
    QSet<QString> taken;
    taken.reserve(inUse.size());
    for (const QString &name : inUse)
        taken.insert(uniqueFilenameComparable(name));
    if (!taken.contains(uniqueFilenameComparable(proposed)))
        return proposed;

    // The last extension only; a leading dot (".profile") or a trailing one starts none.
    const qsizetype dot = proposed.lastIndexOf(u'.');
    // With the dot at 0 or at the end, the whole name is the base and the number goes last:
    // ".profile 1".
    const bool hasExtension = dot > 0 && dot < proposed.size() - 1;
    const QString base = hasExtension ? proposed.left(dot) : proposed;
    const QString extension = hasExtension ? proposed.mid(dot) : QString();

    QString candidate;
    // A number already in the name isn't read: if "Report 1.pdf" is taken, "Report 1 1.pdf" is
    // tried next.
    for (int n = 1; n <= uniqueFilenameLastNumber; ++n) {
        candidate = base + u' ' + QString::number(n) + extension;
        if (!taken.contains(uniqueFilenameComparable(candidate)))
            break;
    }
    return candidate;
}

// Names are returned as stored; uniqueAttachmentFilename does the normalizing.
QSet<QString> floatingAttachmentFilenames(const QList<FloatingFileAttachment> &files,
                                          const QList<FloatingVideo> &videos)
{
    QSet<QString> names;
    for (const FloatingFileAttachment &file : files)
        names.insert(file.filename);
    for (const FloatingVideo &video : videos)
        names.insert(video.filename);
    return names;
}
