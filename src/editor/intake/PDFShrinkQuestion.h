#pragma once

#include <QtCore/QString>
#include <functional>

class QWidget;

// The question before a PDF too large to attach goes as a rasterised copy: "Shrink PDF" or
// "Cancel". Shown window-modal on the note without a nested event loop; `answer` runs once,
// with true for "Shrink PDF", and not at all when the note goes first.
namespace PDFShrinkQuestion {

void ask(QWidget *note, const QString &name, qint64 size, qint64 limit,
         std::function<void(bool)> answer);

} // namespace PDFShrinkQuestion
