#include "model/previews/NotePreview.h"

#include "model/appearance/ColorMath.h"
#include "model/note/record/NoteRecord.h"

bool NotePreview::operator==(const NotePreview &other) const
{
    return id == other.id && contentVersion == other.contentVersion &&
           isSessionUnlocked == other.isSessionUnlocked && modifiedDate == other.modifiedDate &&
           stackName == other.stackName;
}

bool NotePreview::isHidden(bool isLocked, bool isSessionUnlocked)
{
    return isLocked && !isSessionUnlocked;
}

QString NotePreview::hiddenNoteTitle(const NoteRecord &record)
{
    // An empty body stands in for the real one, so no line of the body can become the title.
    return record.displayTitleUsingText(QString());
}

qsizetype NotePreview::extraFloaterCountFor(qsizetype floaterCount)
{
    return std::max<qsizetype>(0, floaterCount - shownFloaterCount);
}

bool NotePreview::isRenderingDarkFor(QStringView topHex)
{
    const Rgb colour = ColorMath::colorFromHex(topHex);
    return 0.299 * colour.red + 0.587 * colour.green + 0.114 * colour.blue < 0.4;
}
