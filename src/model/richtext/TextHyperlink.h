#pragma once

#include "model/values/Json.h"
#include "model/values/Rgb.h"

#include <QtCore/QString>

class AttributedText;
class TextAttributes;
template<class Value> class ObjectColorCache;
class QMimeData;

// A link set on a range of an object's text (UTF-16 offset and length).
struct TextHyperlink
{
    qint64 location = 0;
    qint64 length = 0;
    QString destination;

    bool operator==(const TextHyperlink &other) const;

    // The links that still fit the text, sorted by location: non-empty, inside the text, not
    // overlapping an earlier survivor, on character boundaries and with a destination that
    // is a URL with a scheme. None when no link survives.
    static std::optional<QList<TextHyperlink>>
    sanitized(const std::optional<QList<TextHyperlink>> &links, const QString &text);
    // Appends the link of one run of the link attribute: nothing for a run without a value or
    // whose value is not a URL.
    static void appendLinkRun(const std::optional<QString> &linkValue, qint64 location,
                              qint64 length, QList<TextHyperlink> &links);
    // The links an attributed text carries, cleaned against its text.
    static std::optional<QList<TextHyperlink>> collected(const AttributedText &text);

    // The colour links are drawn in over a background: a blue that reads against it. Cached;
    // safe on any thread.
    static Rgb linkColor(const Rgb &background);
    static ObjectColorCache<Rgb> &linkColorCache();

    // How links are drawn on a paper: the link colour at the alpha given, a single underline
    // and the pointing hand.
    struct LinkAttributes
    {
        Rgb foreground;
        qint64 underlineStyle = 0;
        Qt::CursorShape cursor = Qt::PointingHandCursor;

        bool operator==(const LinkAttributes &) const = default;
    };
    static LinkAttributes linkAttributes(const Rgb &paper, double alpha);

    // The text with the base attributes (without any link of theirs), the web addresses found
    // in it linked, then the stored links that fit it over those, every link drawn in the link
    // colour (the desktop's when none is given) and underlined.
    static AttributedText attributedText(const QString &text,
                                         const std::optional<QList<TextHyperlink>> &links,
                                         TextAttributes baseAttributes,
                                         const std::optional<Rgb> &linkColor);
    // Text with its links from the clipboard: our RTF reader first, then the text and the
    // link targets of HTML, then plain text with its web addresses linked. None when it holds
    // none of these.
    static std::optional<AttributedText> pasteboardAttributedString(const QMimeData &pasteboard);
    // Rich payloads above this size are not read; the plain text is taken instead.
    static constexpr qint64 maximumPasteboardRichBytes = 4LL << 20;
};

// All three keys are required.
MIRVO_DECLARE_JSON(TextHyperlink)
