/*
 * Builds the attachment list's texts from plain values and keeps no state, so a row can call the
 * same functions again when its size arrives.
 */
#include "library/attachments/GridAttachmentRows.h"

#include "model/attachments/GridAttachmentCategory.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

namespace GridAttachmentRows {

QString popoverTitle(qsizetype count)
{
    if (count <= 0)
        return QCoreApplication::translate("GridAttachmentPopover", "No attachments");
    // English has no translation file to pick the singular.
    if (count == 1)
        return QCoreApplication::translate("GridAttachmentPopover", "1 attachment");
    return QCoreApplication::translate("GridAttachmentPopover", "%n attachments", nullptr,
                                       int(count));
}

bool showsScrollIndicator(qsizetype count)
{
    // Six rows of 56 fill the list's maximum height of 336 exactly, so the seventh is the first
    // that has to be scrolled to. Changing either height means changing the threshold too.
    return count >= scrollIndicatorRowCount;
}

QString rowSubtitle(GridAttachmentCategory category, const std::optional<QString> &size)
{
    const QString label = GridAttachmentCategories::label(category);
    return size ? label + u" · " + *size : label;
}

QString rowAccessibilityText(const QString &title, GridAttachmentCategory category,
                             const std::optional<QString> &size)
{
    const QString label = GridAttachmentCategories::label(category);
    if (size)
        return QCoreApplication::translate("GridAttachmentPopover", "%1, %2, %3")
            .arg(title, label, *size);
    return QCoreApplication::translate("GridAttachmentPopover", "%1, %2").arg(title, label);
}

std::optional<QString> fileSizeString(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    // A folder or a missing file yields no size, and the subtitle then stays at the category label
    // alone.
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    // One decimal and steps of 1000: 12345 bytes become "12.3 kB" in an English locale.
    return QLocale().formattedDataSize(info.size(), 1, QLocale::DataSizeSIFormat);
}

} // namespace GridAttachmentRows
