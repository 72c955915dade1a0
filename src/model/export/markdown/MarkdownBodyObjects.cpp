/*
 * Replaces the object characters of a Markdown text by links, names or display text. Characters
 * and entries are paired in order, first with first, and the pairing is given up when their counts
 * differ. The names used are collected on the way, so the caller can tell which attachments the
 * text already covers.
 */
#include "model/export/markdown/MarkdownBody.h"

#include "model/export/markdown/MarkdownBodyORC.h"
#include "model/richtext/AttributedText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An image or file on a line of its own: a link with a folder, else its name.
QString attachmentLine(const QString &name, bool isImage, bool hasFolder)
{
    // Only the visible text is escaped here; the link target is made from the raw name.
    const QString text = markdownBackslashEscaped(name);
    if (!hasFolder)
        return u'\n' + text + u'\n';
    // The line feeds on both sides give the link a line of its own even in the middle of a
    // sentence.
    return u'\n' + (isImage ? u"!["_s : u"["_s) + text + u"]("_s +
           markdownAttachmentLink(name) + u")\n"_s;
}

} // namespace

MarkdownBodySubstitution substituteMarkdownBodyORCs(const QString &text,
                                                    const QList<MarkdownBodyORC> &entries,
                                                    bool hasFolder)
{
    // Also true for an empty list, so a text without entries is returned here.
    const bool allOther = std::all_of(entries.begin(), entries.end(), [](const auto &entry) {
        return entry.kind == MarkdownBodyORC::Kind::other;
    });
    if (allOther)
        return {text, {}};
    QList<qsizetype> positions;
    for (qsizetype at = text.indexOf(AttributedText::attachmentCharacter); at >= 0;
         at = text.indexOf(AttributedText::attachmentCharacter, at + 1))
        positions.append(at);
    if (positions.size() != entries.size())
        return {text, {}};
    MarkdownBodySubstitution result{text, {}};
    // From the last so that earlier positions stay where they were.
    for (qsizetype k = entries.size() - 1; k >= 0; --k) {
        const MarkdownBodyORC &entry = entries[k];
        QString replacement;
        switch (entry.kind) {
        case MarkdownBodyORC::Kind::image:
            if (!entry.filename) {
                replacement = u"\n*(image missing)*\n"_s;
                break;
            }
            replacement = attachmentLine(*entry.filename, true, hasFolder);
            result.referencedNames.insert(*entry.filename);
            break;
        case MarkdownBodyORC::Kind::file: {
            const QString name = entry.filename.value_or(QString());
            replacement = attachmentLine(name, false, hasFolder);
            result.referencedNames.insert(name);
            break;
        }
        case MarkdownBodyORC::Kind::tally:
        case MarkdownBodyORC::Kind::rating:
            replacement = entry.display;
            break;
        case MarkdownBodyORC::Kind::other:
            // Skips the replace() below, which would delete the character by putting an empty
            // string in its place.
            continue;
        }
        result.text.replace(positions[k], 1, replacement);
    }
    return result;
}
