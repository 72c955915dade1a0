#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class QUrl;

// The rules a file follows on its way into a note as a floating file chip: which road it
// takes, where its chip starts, what the note's budgets still allow and the type it records.
namespace FileIntakeRules {

// The chip's size as placement sees it; a drop point is its centre.
inline constexpr Size chipSize{66, 81};

enum class Road {
    // Copied into storage as it is.
    Ordinary,
    // Too large as it is: offered as a rasterised copy.
    ShrinkPDF,
    // Video or audio: the media intake takes it.
    Media,
    // Over the per-file limit of its extension.
    TooLarge,
};

// A folder is never an image; any other file is one when its extension names an image type.
bool isImageFile(const QString &path);
// The local files among dropped or pasted URLs, in order; a file whose extension names an
// image is left out unless asked for, folders always stay.
QStringList droppedFilePaths(const QList<QUrl> &urls, bool includeImages);

// `extension` as normalizedAttachmentExtension gives it; `size` as measured.
Road road(QStringView extension, qint64 size);

// Centres the chip on the drop point.
Point chipPlacementStart(Point dropPoint);

// What a note already holds against its attachment budgets.
struct AttachmentTally
{
    int fileCount = 0;
    qint64 zipBytes = 0;
    // Reservations of media imports under way included.
    qint64 noteBytes = 0;
};

enum class Refusal { TooManyFiles, ZipBudget, NoteBudget };

// The first budget a new stored file of `size` bytes would break, in the order the user is
// told: the file count, the zip total (only a file whose extension is exactly "zip"), the
// note total.
std::optional<Refusal> refusalForNewFile(const AttachmentTally &tally, QStringView extension,
                                         qint64 size);

// The type identifier recorded with a chip: the well-known one for the extension, else
// "public.data".
QString uniformTypeIdentifier(QStringView extension);

} // namespace FileIntakeRules
