#pragma once

#include "objects/hosting/FloatingCopyShare.h"

#include <QtCore/QList>
#include <memory>

class PrivateTemporaryRoot;
class QMimeData;

// A copy of several floating objects holds what any program takes: their files as file URLs
// of staged copies (the files' own where staging fails; a file made for the copy that cannot
// be written drops out) with the first file's bytes, and one plain text of their lines with a
// blank line between neighbours.
namespace MultiSelectionClipboard {

// Nothing when no share holds a file or a line: the clipboard then keeps what it had.
std::unique_ptr<QMimeData> mimeData(const QList<FloatingCopyShare> &shares,
                                    const PrivateTemporaryRoot &stagingRoot);

} // namespace MultiSelectionClipboard
