#pragma once

#include <QtCore/QByteArray>
#include <optional>

class AttributedText;

// The RTF form of a preview kept in the note record: runs with only a size (the base size times
// their scale), bold and italic, link, single underline and strikethrough and colours, and a
// document comment that says whether the copy is current and whether it is plain.
namespace StoredPreviewRtf {

inline constexpr QByteArrayView linksMarker = "MirvoPreviewLinks1";
inline constexpr QByteArrayView plainMarker = "MirvoPreviewLinks1Plain";

// Nothing for an empty text.
std::optional<QByteArray> encode(const AttributedText &text, bool plain);
// Nothing when the data does not read as RTF. Runs that all share one size other than the
// base size are set at the base size; other sizes are kept within the preview's scale range.
// Links lose their colour, so they take the views' own link styling.
std::optional<AttributedText> decode(const QByteArray &data);

bool isCurrent(const QByteArray &data);
bool isPlain(const QByteArray &data);

} // namespace StoredPreviewRtf
