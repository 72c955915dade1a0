/*
 * Runs a preview through three steps that each return a new text or the unchanged one, chained by
 * finished. Trimming comes before cutting so that outer whitespace does not use up the limit: "
 * abcdef" with limit 3 gives "abc…", not "  a…". Tinting comes last and replaces any underline
 * colour a run already has, links aside, so a colour that is meant to last must be set afterwards.
 */
#include "model/previews/PreviewFinishing.h"

#include "model/previews/NotePreviewPair.h"
#include "model/previews/PreviewGraphemes.h"
#include "model/richtext/AttributedText.h"

namespace PreviewFinishing {

AttributedText trimmedPreview(const AttributedText &text)
{
    const QString &characters = text.text();
    qsizetype start = 0;
    qsizetype end = characters.size();
    while (start < end && characters.at(start).isSpace())
        ++start;
    while (end > start && characters.at(end - 1).isSpace())
        --end;
    if (start == 0 && end == characters.size())
        return text;
    return text.mid(start, end - start);
}

AttributedText truncatedPreview(const AttributedText &text, qsizetype limit)
{
    const qsizetype cut = PreviewGraphemes::cutIndex(text.text(), limit);
    if (cut < 0)
        return text;
    AttributedText result = text.mid(0, cut);
    result.append(QStringView(&NotePreviewFormat::ellipsis, 1), {});
    return result;
}

AttributedText tintedPreviewLines(const AttributedText &text, const Rgb &tint)
{
    AttributedText result = text;
    // Walks the runs of the original while writing to the copy, so the changes cannot disturb the
    // iteration.
    for (const AttributeRun &run : text.runs()) {
        const TextAttributes &attributes = run.attributes;
        if (attributes.get<qint64>(TextAttribute::StrikethroughStyle).value_or(0) != 0)
            result.setAttribute(TextAttribute::StrikethroughColor, tint, run.location, run.length);
        if (attributes.get<qint64>(TextAttribute::UnderlineStyle).value_or(0) != 0 &&
            !attributes.contains(TextAttribute::Link))
            result.setAttribute(TextAttribute::UnderlineColor, tint, run.location, run.length);
    }
    return result;
}

AttributedText finished(const AttributedText &text, qsizetype limit, const Rgb &tint)
{
    return tintedPreviewLines(truncatedPreview(trimmedPreview(text), limit), tint);
}

} // namespace PreviewFinishing
