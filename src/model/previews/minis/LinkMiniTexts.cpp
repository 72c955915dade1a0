/*
 * Chooses the texts of a link and an audio row from optional preview fields, with translated words
 * as the last resort.
 */
#include "model/previews/minis/LinkMiniTexts.h"

#include "model/previews/StructuredCardPreview.h"

#include <QtCore/QCoreApplication>

namespace LinkMiniTexts {

QString title(const StructuredCardPreview &preview)
{
    if (preview.linkTitle)
        return *preview.linkTitle;
    return preview.linkDomain.value_or(QCoreApplication::translate("FanCard", "Link"));
}

std::optional<QString> hostLine(const StructuredCardPreview &preview)
{
    // Without a title the host already serves as the title, and a second line would repeat it.
    if (!preview.linkTitle || !preview.linkDomain || preview.linkDomain->isEmpty())
        return std::nullopt;
    return preview.linkDomain;
}

QString audioName(const StructuredCardPreview &preview)
{
    if (!preview.fileName || preview.fileName->isEmpty())
        return QCoreApplication::translate("FanCard", "Audio");
    return *preview.fileName;
}

} // namespace LinkMiniTexts
