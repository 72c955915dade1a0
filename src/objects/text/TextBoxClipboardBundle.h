#pragma once

#include "editor/clipboard/ClipboardFormats.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QSet>
#include <functional>

class FloatingObjectHost;

// What a copied text box carries of the objects lying on it.
struct TextBoxBundleSources
{
    // The objects whose view centres lie in the box's body (see containedObjectIDs); none when
    // the box has no view, which carries nothing.
    std::optional<QSet<QUuid>> containedIDs;
    // The note's objects, in stored order.
    QList<FloatingImage> images;
    QList<FloatingFileAttachment> files;
    QList<FloatingVideo> videos;
    QList<FloatingCodeBlock> codeBlocks;
    QList<FloatingLinkPreview> linkPreviews;
    QList<FloatingContactCard> contactCards;
    QList<FloatingTextBox> textBoxes;
    // The stored file of an image or file attachment, and of a video, by the object's id and
    // file extension; either may be missing or know no file.
    using StoredFilePath = std::function<std::optional<QString>(const QUuid &, const QString &)>;
    StoredFilePath attachmentFilePath;
    StoredFilePath videoFilePath;
    // Where files too large to embed are staged.
    PrivateTemporaryRoot stagingRoot = PrivateTemporaryRoot::forCurrentUser();
};

namespace TextBoxClipboardBundle {

// A file above this is staged, never read into memory.
inline constexpr qint64 largestEmbeddedFileBytes = 16'777'216;
// The bytes one bundle embeds at most; the rest is staged.
inline constexpr qint64 embeddingBudgetBytes = 33'554'432;

// The box, the images, files, videos, code blocks, link previews, contact cards and other text
// boxes lying on it, and their files: embedded while they fit, else staged. Never fails: what
// cannot be read or staged is carried without its bytes.
FloatingTextBoxClipboardBundle build(const FloatingTextBox &box,
                                     const TextBoxBundleSources &sources);
// The same for a box of the note the host shows: what lies on the box's view, the note's
// stored files, staged in the note's temporary folder.
FloatingTextBoxClipboardBundle build(const FloatingTextBox &box, const FloatingObjectHost &host);

// The objects of every kind whose view frame has its centre in the body of the text box's
// view, the box excepted; none when the box has no view.
std::optional<QSet<QUuid>> containedObjectIDs(const FloatingObjectHost &host, const QUuid &boxID);

} // namespace TextBoxClipboardBundle
