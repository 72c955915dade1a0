#pragma once

#include "model/richtext/AttributedText.h"

#include <QtCore/QLatin1StringView>
#include <initializer_list>
#include <optional>

class QMimeData;

// The formatted text a paste that keeps the source formatting takes from the clipboard: our own
// flat RTFD first, then other programs' RTF, then their HTML. Attachments stay behind: objects
// and inline items need their records, which travel only through the program's object payloads;
// inline checklists whose records the copy carries, and code blocks and file chips carrying
// their own, come along.
namespace PastedRichText {

// Larger rich payloads are not read; the paste falls back to the plain text.
inline constexpr qint64 maximumPayloadBytes = 64LL << 20;

std::optional<AttributedText> read(const QMimeData &source);

// One of our flat RTFD payloads as it stands; none when it is absent, too large or unreadable.
std::optional<AttributedText> readFlatRtfd(const QMimeData &source, QLatin1StringView format);

// The text without the object characters whose records do not come along: every one but the
// inline checklists whose records the clipboard carries, the code blocks and file chips that
// carry theirs, and the kinds given.
AttributedText withCarriedAttachmentsOnly(AttributedText text, const QMimeData &source,
                                          std::initializer_list<AttachmentKind> carriedKinds = {});

} // namespace PastedRichText
