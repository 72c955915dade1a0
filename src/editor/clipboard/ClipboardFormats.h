#pragma once

#include "model/inline/InlineFootnote.h"
#include "model/note/HeadingRun.h"
#include "model/objects/code/FloatingCodeBlock.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/objects/FloatingTextBox.h"
#include "model/objects/media/FloatingVideo.h"
#include "model/values/Json.h"

#include <QtCore/QByteArray>
#include <QtCore/QLatin1StringView>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <optional>

// The format names the program writes to and reads from the clipboard, and the records of
// its private payloads. A format name is exact, letter case included: peers and older copies
// on the clipboard rely on it.
namespace ClipboardFormats {

// Public flavours that other programs read.
inline constexpr QLatin1StringView plainText{"text/plain"};
inline constexpr QLatin1StringView rtf{"text/rtf"};
inline constexpr QLatin1StringView html{"text/html"};
inline constexpr QLatin1StringView uriList{"text/uri-list"};

// Our flat RTFD package (rich text with its attachments); the desktop has no public name for it.
inline constexpr QLatin1StringView flatRTFD{"com.mirvo.flatRTFD"};

// Rich text as flat RTFD, custom attributes kept as RTF groups.
inline constexpr QLatin1StringView inlineObjectsRichText{"com.mirvo.inlineObjectsRichText"};
inline constexpr QLatin1StringView redactedRichText{"com.mirvo.redactedRichText"};
inline constexpr QLatin1StringView footnoteBearingRichText{"com.mirvo.footnoteBearingRichText"};

// Empty markers for clipboard managers, written only beside redactedRichText.
inline constexpr QLatin1StringView concealed{"org.nspasteboard.ConcealedType"};
inline constexpr QLatin1StringView transient{"org.nspasteboard.TransientType"};

// JSON array of the reminder anchor ids the copied text carries, upper-case: what the
// clipboard still holds of text whose reminder waits to be pasted back.
inline constexpr QLatin1StringView reminderAnchors{"com.mirvo.reminderAnchors"};

// JSON CopiedHeadingRuns / FootnotePasteBundle.
inline constexpr QLatin1StringView headingRuns{"com.mirvo.headingRuns"};
inline constexpr QLatin1StringView footnoteBundle{"com.mirvo.footnoteBundle"};

// JSON records of single floating objects, each in its kind's own form.
inline constexpr QLatin1StringView floatingTextBoxBundle{"com.mirvo.floatingTextBoxBundle"};
inline constexpr QLatin1StringView floatingTextBox{"com.mirvo.floatingTextBox"};
inline constexpr QLatin1StringView floatingCodeBlock{"com.mirvo.floatingCodeBlock"};
inline constexpr QLatin1StringView floatingNoteReference{"com.mirvo.floatingNoteReference"};
inline constexpr QLatin1StringView floatingFolderShortcut{"com.mirvo.floatingFolderShortcut"};
inline constexpr QLatin1StringView floatingLinkPreview{"com.mirvo.floatingLinkPreview"};
inline constexpr QLatin1StringView floatingContactCard{"com.mirvo.floatingContactCard"};
inline constexpr QLatin1StringView floatingChecklist{"com.mirvo.floatingChecklist"};
// JSON array of FloatingChecklistItemFootnotePayload.
inline constexpr QLatin1StringView floatingChecklistItemFootnotes{
    "com.mirvo.floatingChecklist.itemFootnotes"};
inline constexpr QLatin1StringView floatingTable{"com.mirvo.floatingTable"};
inline constexpr QLatin1StringView floatingClicker{"com.mirvo.floatingClicker"};
inline constexpr QLatin1StringView floatingCountdown{"com.mirvo.floatingCountdown"};
inline constexpr QLatin1StringView floatingShortcut{"com.mirvo.floatingShortcut"};
inline constexpr QLatin1StringView floatingProgress{"com.mirvo.floatingProgress"};
inline constexpr QLatin1StringView floatingMindMap{"com.mirvo.floatingMindMap"};
inline constexpr QLatin1StringView floatingFocusTimer{"com.mirvo.floatingFocusTimer"};
inline constexpr QLatin1StringView floatingDivider{"com.mirvo.floatingDivider"};
inline constexpr QLatin1StringView floatingShape{"com.mirvo.floatingShape"};

// A JSON string: the text of the copied object's footnote (see encodeObjectFootnote).
inline constexpr QLatin1StringView floatingObjectFootnote{"com.mirvo.floatingObjectFootnote"};

// Files copied out of a note.
inline constexpr QLatin1StringView fileAttachmentFilename{"com.mirvo.fileAttachmentFilename"};
// The marker: the clipboard carries a file copied from a note.
inline constexpr QLatin1StringView fileAttachmentPayload{"com.mirvo.fileAttachmentPayload"};

// Video and audio copies; each written only when it holds something.
inline constexpr QLatin1StringView floatingVideoCaption{"com.mirvo.floatingVideoCaption"};
inline constexpr QLatin1StringView floatingVideoOutlined{"com.mirvo.floatingVideoOutlined"};
inline constexpr QLatin1StringView floatingVideoWidth{"com.mirvo.floatingVideoWidth"};

// Image copies; each written only when it holds something.
inline constexpr QLatin1StringView floatingImageWidth{"com.zbr.mirvo.floating-image-width"};
inline constexpr QLatin1StringView floatingImageOutlined{"com.zbr.mirvo.floating-image-outlined"};
inline constexpr QLatin1StringView floatingImageCaption{"com.zbr.mirvo.floating-image-caption"};
// Beside the picture as shown of a cropped, turned or mirrored image, for our own paste: its
// untouched bytes, the crop as a rectangle string, the rotation in radians as decimal text and
// a marker for each flip. Only what came in one copy belongs together.
inline constexpr QLatin1StringView floatingImageSource{"com.mirvo.floatingImageSource"};
inline constexpr QLatin1StringView floatingImageCrop{"com.zbr.mirvo.floating-image-crop"};
inline constexpr QLatin1StringView floatingImageRotation{"com.mirvo.floatingImageRotation"};
inline constexpr QLatin1StringView floatingImageFlippedHorizontally{
    "com.mirvo.floatingImageFlippedHorizontally"};
inline constexpr QLatin1StringView floatingImageFlippedVertically{
    "com.mirvo.floatingImageFlippedVertically"};

// JSON array of rows, each an array of TableCell.
inline constexpr QLatin1StringView tableCells{"zbr.mirvo.table-cells"};

// The prefix of a private clipboard made to hand one image file to the image intake.
inline constexpr QLatin1StringView insertImagePrefix{"com.zbr.mirvo.insert-image."};

// The payload of a marker format.
inline constexpr QLatin1StringView markerPayload{"1"};

// The paste of a text box ignores bundle data longer than this.
inline constexpr qint64 maximumTextBoxBundleBytes = 67'108'864;

} // namespace ClipboardFormats

// A text box with the floating objects whose centres lie in its body, and their files' bytes.
struct FloatingTextBoxClipboardBundle
{
    FloatingTextBox box;
    QList<FloatingImage> images;
    QList<FloatingFileAttachment> files;
    QList<FloatingVideo> videos;
    QList<FloatingCodeBlock> codeBlocks;
    // Always written by the builder, possibly empty; older bundles may lack them.
    std::optional<QList<FloatingLinkPreview>> linkPreviews;
    std::optional<QList<FloatingContactCard>> contactCards;
    // Never the box itself.
    QList<FloatingTextBox> nestedTextBoxes;
    // File bytes by the id of the image, file or video they belong to.
    QMap<QUuid, QByteArray> sidecars;
    // Staged copies of files too large to embed, keyed like sidecars; never an empty map.
    std::optional<QMap<QUuid, QUrl>> stagedSidecarURLs;
    // Written as 2; not looked at on reading, but required.
    int version = 2;

    bool operator==(const FloatingTextBoxClipboardBundle &) const = default;
};

// Footnotes whose markers lie in copied text, keyed by the id text the text carries.
struct FootnotePasteBundle
{
    int version = 1;
    QMap<QString, InlineFootnote> footnotesByOldID;

    bool operator==(const FootnotePasteBundle &) const = default;
};

// Heading runs of copied text, located from its start; their text is never written.
struct CopiedHeadingRuns
{
    // UTF-16 code units of the copied text.
    qint64 length = 0;
    QList<HeadingRun> runs;

    bool operator==(const CopiedHeadingRuns &) const = default;
};

// The footnote of one item of a copied checklist.
struct FloatingChecklistItemFootnotePayload
{
    QUuid sourceItemID;
    QString text;

    bool operator==(const FloatingChecklistItemFootnotePayload &) const = default;
};

// Every key but linkPreviews, contactCards and stagedSidecarURLs is required; the id maps are
// objects keyed by the upper-case id.
MIRVO_DECLARE_JSON(FloatingTextBoxClipboardBundle)
MIRVO_DECLARE_JSON(FootnotePasteBundle)
MIRVO_DECLARE_JSON(CopiedHeadingRuns)
MIRVO_DECLARE_JSON(FloatingChecklistItemFootnotePayload)

namespace ClipboardFormats {

// A record as compact JSON. A non-finite number is substituted by the record's writer, so
// encoding does not fail.
template<class T> QByteArray encodeJson(const T &value)
{
    return serializeJson(Json<T>::write(value));
}

// A record from a payload; none when the payload is not JSON or the record does not read.
template<class T> std::optional<T> decodeJson(const QByteArray &payload)
{
    const auto json = parseJsonDocument(payload);
    if (!json)
        return std::nullopt;
    auto result = Json<T>::read(*json);
    return result ? std::optional<T>(std::move(*result)) : std::nullopt;
}

// The reminder anchors payload; an empty list when the payload does not read.
QByteArray encodeReminderAnchors(const QList<QUuid> &anchorIDs);
QList<QUuid> decodeReminderAnchors(const QByteArray &payload);

// The object footnote payload: the text as one JSON string ("Buy milk" is 10 bytes).
QByteArray encodeObjectFootnote(const QString &text);
// None unless the payload is exactly one JSON string.
std::optional<QString> decodeObjectFootnote(const QByteArray &payload);

} // namespace ClipboardFormats
