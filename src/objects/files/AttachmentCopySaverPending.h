#pragma once

#include <QtCore/QString>

class QWidget;

// Stand-in until saving copies lands: it saves nothing and says so in the log.
namespace AttachmentCopySaver {

void saveCopy(const QString &sourcePath, const QString &suggestedName, QWidget *window);

} // namespace AttachmentCopySaver
