/*
 * Rebuilds a note's rich text, run by run, into a new text that carries only what a preview draws.
 * A Converter splits each attribute run at its attachment characters: the stretches between them
 * go through appendRun, which starts from empty attributes and adds the styling it recognises, and
 * the characters themselves go through appendAttachment, which writes words. Both append to one
 * result and raise one stylingKept flag. A checklist attachment left in the text is treated as
 * bare and takes the placeholder, so withoutInlineChecklists belongs before the conversion.
 */
#include "model/previews/PreviewConversion.h"

#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/codeblocks/CodeSnippet.h"
#include "model/inline/InlineRating.h"
#include "model/plaintext/RichTextChips.h"
#include "model/previews/NotePreviewPair.h"
#include "model/previews/PreviewColors.h"
#include "model/richtext/FontChoiceAttribute.h"
#include "model/richtext/RedactionStoredForm.h"

#include <QtCore/QUrl>
#include <cmath>

namespace PreviewConversion {

namespace {

constexpr qint64 boldWeight = 700;
// Weights from 600 up count as bold and are all written as 700, so 600 and 900 look alike and 500
// stays regular.
constexpr qint64 boldFromWeight = 600;

// Weight and italic do not count as a font. appendRun reads them only when this holds, so a run
// with weight 700 but no family, size or choice comes out regular.
bool hasFont(const TextAttributes &attributes)
{
    return attributes.contains(TextAttribute::FontFamily) ||
           attributes.contains(TextAttribute::FontSize) ||
           attributes.contains(TextAttribute::FontChoice);
}

// The installed choice a run in a family other than the note's stands for.
NoteFontChoice installedChoice(const QString &family)
{
    NoteFontChoice choice;
    choice.id = u"installed:" + family;
    choice.displayName = family;
    choice.familyName = family;
    choice.postScriptName = family;
    choice.source = NoteFontSource::Installed;
    choice.preset.reset();
    choice.fallback = NoteFontStyle::System;
    return choice;
}

// A readable stored choice decides alone, even when the run also names a family: it is dropped if
// it equals the note's choice and kept otherwise. The family is looked at only without one.
std::optional<NoteFontChoice> foreignChoice(const TextAttributes &attributes, const Inputs &inputs)
{
    if (const auto choice = FontChoiceAttribute::choice(attributes.value(TextAttribute::FontChoice)))
        return *choice == inputs.fontChoice ? std::nullopt : choice;
    // When the note has no base family, a run with any non-empty family counts as foreign.
    const auto family = attributes.get<QString>(TextAttribute::FontFamily);
    if (!family || family->isEmpty() || family == inputs.baseFamily)
        return std::nullopt;
    return installedChoice(*family);
}

bool isLink(const TextAttributes &attributes)
{
    const auto link = attributes.get<QString>(TextAttribute::Link);
    return link && !link->isEmpty() && QUrl(*link).isValid();
}

// As the plain text reads them: footnotes' and inline checklists' characters carry nothing.
bool isBare(const TextAttachment *attachment)
{
    return !attachment || attachment->isPlaceholder() ||
           attachment->kind == AttachmentKind::Checklist ||
           attachment->kind == AttachmentKind::Footnote;
}

bool isInlineChecklist(const TextAttachment *attachment, const TextAttributes &attributes)
{
    return (attachment && attachment->kind == AttachmentKind::Checklist) ||
           attributes.contains(TextAttribute::ChecklistId);
}

bool lineStyleSet(const TextAttributes &attributes, TextAttribute key)
{
    return attributes.get<qint64>(key).value_or(0) != 0;
}

class Converter
{
public:
    Converter(const AttributedText &source, const Inputs &inputs)
        : m_source(source), m_inputs(inputs)
    {
    }

    Result run()
    {
        const QString &text = m_source.text();
        for (const AttributeRun &run : m_source.runs()) {
            // A run over 10 to 14 with a chip at 12 is handled as text 10 to 11, the chip, then
            // text 13 to 14. The run's end is exclusive, and start moves one past the chip each
            // time.
            qsizetype start = run.location;
            while (start < run.end()) {
                // Search this run only: a search to the end of the text would make the walk
                // quadratic in the number of runs.
                const qsizetype chip = QStringView(text)
                                           .sliced(start, run.end() - start)
                                           .indexOf(AttributedText::attachmentCharacter);
                const qsizetype end = chip < 0 ? run.end() : start + chip;
                if (end > start)
                    appendRun(run.attributes, QStringView(text).sliced(start, end - start));
                if (end < run.end())
                    appendAttachment(m_source.attachmentAt(end));
                start = end + 1;
            }
        }
        return {std::move(m_result), m_stylingKept};
    }

private:
    void appendAttachment(const TextAttachment *attachment)
    {
        // Comes first because it also catches null; the steps below dereference the attachment.
        if (isBare(attachment)) {
            if (m_inputs.items.placeholder)
                m_result.append(*m_inputs.items.placeholder, {});
            return;
        }
        // The nth code-block chip takes the nth snippet, by order and not by id. Chips past the
        // last snippet write nothing.
        if (attachment->kind == AttachmentKind::CodeBlock) {
            const QList<CodeSnippet> &blocks = m_inputs.items.codeBlocks;
            if (m_nextCodeBlock < blocks.size())
                m_result.append(
                    codeBlockPlainText(blocks.at(m_nextCodeBlock++), CodeBlockPlainForm::label), {});
            return;
        }
        // A chip that also has a file id is left to the plain-text path below, so it is not
        // coloured as stars.
        if (const auto rating = ratingFromChip(*attachment); rating && !fileChipID(*attachment)) {
            appendRating(*attachment, *rating);
            return;
        }
        // File, tally and picture chips read exactly as the plain body writes them.
        AttributedText chip;
        // A text holding just this attachment lets the plain-text function do the wording, so
        // preview and body cannot drift apart.
        chip.appendAttachment(*attachment, {});
        m_result.append(plainTextOfRichText(chip, m_inputs.items), {});
    }

    // The stars as the plain body writes them; gold as the note's own record says.
    void appendRating(const TextAttachment &attachment, InlineRating rating)
    {
        for (const InlineRating &own : m_inputs.items.ratings) {
            if (own.id == rating.id) {
                rating = own;
                break;
            }
        }
        AttributedText alone;
        alone.appendAttachment(attachment, {});
        const QString stars = plainTextOfRichText(alone, m_inputs.items);
        // Everything before the first empty star (U+2606) is coloured: if that star is at index 3,
        // three characters turn gold. Without an empty star the whole string does, and with one at
        // index 0 nothing does, so stylingKept is not raised.
        const qsizetype firstEmpty = stars.indexOf(QChar(0x2606));
        const qsizetype coloured = firstEmpty < 0 ? stars.size() : firstEmpty;
        if (!rating.isGold || coloured == 0) {
            m_result.append(stars, {});
            return;
        }
        TextAttributes gold;
        gold.set(TextAttribute::ForegroundColor, PreviewColors::ratingGold);
        m_result.append(QStringView(stars).first(coloured), gold);
        m_result.append(QStringView(stars).sliced(coloured), {});
        m_stylingKept = true;
    }

    void appendRun(const TextAttributes &source, QStringView text)
    {
        // Source attributes not handled below are lost, among them the run's own text colour.
        TextAttributes out;
        bool bold = false;
        bool italic = false;
        if (hasFont(source)) {
            bold = source.get<qint64>(TextAttribute::FontWeight).value_or(400) >= boldFromWeight;
            italic = source.get<bool>(TextAttribute::Italic).value_or(false);
            if (const auto choice = foreignChoice(source, m_inputs)) {
                out.set(TextAttribute::FontChoice, FontChoiceAttribute::value(*choice));
                m_stylingKept = true;
            }
        }
        const double scale = previewFontScale(source, m_inputs.noteFontSize);
        // The size is written on every run and so says nothing about styling; only a scale that
        // differs from 1 by more than the tolerance raises stylingKept. A 24 point run in a 16
        // point note has scale 1.5.
        out.set(TextAttribute::FontSize, NotePreviewFormat::baseSize * scale);
        if (std::abs(scale - 1) > NotePreviewFormat::scaleTolerance) {
            out.set(TextAttribute::PreviewFontScale, scale);
            m_stylingKept = true;
        }
        if (bold)
            out.set(TextAttribute::FontWeight, boldWeight);
        if (italic)
            out.set(TextAttribute::Italic, true);
        m_stylingKept = m_stylingKept || bold || italic;
        if (isLink(source)) {
            out.set(TextAttribute::Link, *source.value(TextAttribute::Link));
            m_stylingKept = true;
        }
        // Any non-zero line style becomes a single line; absent and 0 both mean no line.
        for (const TextAttribute line :
             {TextAttribute::UnderlineStyle, TextAttribute::StrikethroughStyle}) {
            if (lineStyleSet(source, line)) {
                out.set(line, UnderlineStyleBits::Single);
                m_stylingKept = true;
            }
        }
        const auto background = source.get<Rgb>(TextAttribute::BackgroundColor);
        const bool blackout = background && RedactionStoredForm::isBlackoutColor(*background);
        // Nearly transparent highlights are dropped, so they do not make a plain note count as
        // styled.
        if (background && !blackout && background->alpha > 0.01) {
            out.set(TextAttribute::BackgroundColor, *background);
            m_stylingKept = true;
        }
        // Has to follow the link and highlight steps because it overrides what they set. Text and
        // background get the same colour, which makes the run a solid block.
        if (blackout || source.contains(TextAttribute::Blackout)) {
            out.remove(TextAttribute::Link);
            out.set(TextAttribute::ForegroundColor, m_inputs.redactionColour);
            out.set(TextAttribute::BackgroundColor, m_inputs.redactionColour);
            m_stylingKept = true;
        }
        m_result.append(text, out);
    }

    // Held by reference, so the source text and the inputs must outlive the converter. run() moves
    // the result out and the block counter is not reset, so a converter serves one run.
    const AttributedText &m_source;
    const Inputs &m_inputs;
    AttributedText m_result;
    bool m_stylingKept = false;
    qsizetype m_nextCodeBlock = 0;
};

} // namespace

AttributedText withoutInlineChecklists(const AttributedText &text)
{
    AttributedText result = text;
    // Runs backwards so that a removal shifts only positions already visited: with checklists at 1
    // and 3, removing 3 leaves 1 where it was. The tests read the untouched original.
    for (qsizetype p = text.length() - 1; p >= 0; --p) {
        if (text.text().at(p) == AttributedText::attachmentCharacter &&
            isInlineChecklist(text.attachmentAt(p), text.attributesAt(p)))
            result.replace(p, 1, {});
    }
    return result;
}

Result previewAttributedText(const AttributedText &masked, const Inputs &inputs)
{
    return Converter(masked, inputs).run();
}

double previewFontScale(const TextAttributes &attributes, double noteFontSize)
{
    const auto size = attributes.get<double>(TextAttribute::FontSize);
    // Written as a negation so that a NaN note size also gives 1, besides zero and negative ones.
    if (!size || !(noteFontSize > 0))
        return 1.0;
    return std::clamp(*size / noteFontSize, NotePreviewFormat::smallestScale,
                      NotePreviewFormat::largestScale);
}

} // namespace PreviewConversion
