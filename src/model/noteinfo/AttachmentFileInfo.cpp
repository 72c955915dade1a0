#include "model/noteinfo/AttachmentFileInfo.h"

#include <QtCore/QFileInfo>

AttachmentFileInfo attachmentFileInfo(const QString &filePath)
{
    const QFileInfo file(filePath);
    if (filePath.isEmpty() || !file.exists())
        return {};
    AttachmentFileInfo info{QUrl::fromLocalFile(file.absoluteFilePath()), std::nullopt};
    // A folder or a dangling entry has no size worth showing.
    if (file.isFile())
        info.bytes = file.size();
    return info;
}
