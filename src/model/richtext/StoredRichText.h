#pragma once

#include "model/richtext/AttributedText.h"
#include "model/richtext/RichTextError.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QUuid>
#include <expected>
#include <optional>

// A note's rich text as the record stores it: richTextDataV2, the flat RTFD package of the
// whole text, and richTextData, the older plain RTF form that is only read.
namespace StoredRichText {

inline constexpr QLatin1StringView fileMarkerPrefix{"mirvo-file-"};
inline constexpr QLatin1StringView fileMarkerExtension{"mirvomarker"};

// "mirvo-file-<UUID>.mirvomarker", upper case.
QString fileMarkerName(const QUuid &id);
// The identifier of a marker name: the prefix, a UUID in either case, any extension.
std::optional<QUuid> fileMarkerId(QStringView fileName);
// The same for the markers of other items, each with its own prefix (compared exactly).
std::optional<QUuid> markerId(QLatin1StringView prefix, QStringView fileName);

// The flat RTFD of the whole text; nothing for an empty text or one too large to write
// (logged).
std::optional<QByteArray> richTextDataV2(const AttributedText &text);

enum class Format : quint8 { Rtf, FlatRtfd };
// Reads either form from outside as it stands, without the stored form's redaction rule;
// TooLarge for a text whose written form would be more than a package can describe.
std::expected<AttributedText, RichTextError>
attributedTextFromData(QByteArrayView data, Format format, const RichTextLimits &limits = {});

// One stored form read as the record keeps it: the stored limits and redaction rule, no
// fallback to the other form.
std::optional<AttributedText> attributedTextFromStoredForm(QByteArrayView data, Format format);
// The one reader of a record's rich text: the V2 form when it reads, else the older RTF,
// else nothing. Text from data without an explicit redaction mark has its black
// backgrounds turned back into redaction.
std::optional<AttributedText>
attributedTextFromStoredRichText(const std::optional<QByteArray> &v2,
                                 const std::optional<QByteArray> &legacy);

// Rewrites the file markers of attachments whose identifiers the map changes. Nothing when
// the map is empty, there is no stored text or no marker changes; the new V2 data otherwise
// (the caller then drops the older form). Unreadable stored text is an error, never a loss.
std::expected<std::optional<QByteArray>, RichTextError>
remapFileAttachmentMarkers(const std::optional<QByteArray> &v2,
                           const std::optional<QByteArray> &legacy,
                           const QHash<QUuid, QUuid> &identifiers);

} // namespace StoredRichText
