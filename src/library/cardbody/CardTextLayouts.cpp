/*
 * Keeps shaped layouts and segment texts in two lists that are swept once per plan. The start of a
 * plan clears each entry's mark, a lookup sets it or adds a new entry, and the end erases what is
 * still unmarked. Lookups compare whole keys, so a changed width, font or colour is simply another
 * entry. Layouts are handed out as shared pointers, so a node can go on drawing one whose entry
 * has been erased.
 */
#include "library/cardbody/CardTextLayouts.h"

#include "model/richtext/AttributedText.h"
#include "model/richtext/TextFormatMapping.h"

#include <QtGui/QTextCharFormat>
#include <algorithm>

// A linear search. The value is returned as a copy because a later push_back may move the entries.
// A new entry starts out marked as used, so it survives the end of the plan that made it.
template <typename K, typename V>
template <typename Make>
V CardTextLayouts::Kept<K, V>::find(const K &key, Make make)
{
    for (Entry &entry : entries) {
        if (entry.key == key) {
            entry.used = true;
            return entry.value;
        }
    }
    entries.push_back({key, make()});
    return entries.back().value;
}

template <typename K, typename V>
void CardTextLayouts::Kept<K, V>::planStarts()
{
    for (Entry &entry : entries)
        entry.used = false;
}

// If one plan used A and B and the next uses B and C, B is marked again, C is new and marked, and
// only A is erased.
template <typename K, typename V>
void CardTextLayouts::Kept<K, V>::planEnded()
{
    std::erase_if(entries, [](const Entry &entry) { return !entry.used; });
}

CardTextLayouts::Laid CardTextLayouts::laidOut(const Key &key)
{
    return m_laid.find(key, [&] { return layOut(key); });
}

CardTextLayouts::Segment CardTextLayouts::segment(const SegmentKey &key)
{
    return m_segments.find(key, [&] {
        PreviewSegmentText::DisplayText text = PreviewSegmentText::segmentText(
            key.lines, key.attributedLines, key.first, key.end, key.query, key.highlightColor);
        // The formats must be worked out before the text is moved into the segment.
        QList<QTextLayout::FormatRange> formats = cardTextRunFormats(text);
        return Segment{std::move(text), std::move(formats)};
    });
}

void CardTextLayouts::planStarts()
{
    m_laid.planStarts();
    m_segments.planStarts();
}

void CardTextLayouts::planEnded()
{
    m_laid.planEnded();
    m_segments.planEnded();
}

CardTextLayouts::Laid CardTextLayouts::layOut(const Key &key)
{
    auto layout = std::make_shared<QTextLayout>(key.text, key.font);
    QTextOption option(Qt::AlignLeading);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setFormats(key.formats);
    layout->setCacheEnabled(true);
    double y = 0;
    double widest = 0;
    layout->beginLayout();
    while (key.maximumLines <= 0 || layout->lineCount() < key.maximumLines) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(key.width);
        // Spacing goes before each line but the first, so none trails the text: three lines of
        // height 20 with spacing 4 sit at 0, 24 and 48, and the height is 68.
        if (line.lineNumber() > 0)
            y += key.lineSpacing;
        line.setPosition({0, y});
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout->endLayout();
    return {std::move(layout), widest, y};
}

QList<QTextLayout::FormatRange> cardTextRunFormats(const AttributedText &text)
{
    // Runs of one look share one format (coloured code repeats a few looks many times): made
    // once, and held once by the layouts that keep them.
    constexpr qsizetype remembered = 8;
    // The pointers lead into the runs being walked and are used only while the loop lasts.
    struct Made
    {
        const TextAttributes *attributes;
        QTextCharFormat format;
    };
    QList<Made> made;
    QList<QTextLayout::FormatRange> ranges;
    for (const AttributeRun &run : text.runs()) {
        // A run without attributes gets no range and is drawn in the layout's font and the
        // painter's pen.
        if (run.attributes.isEmpty())
            continue;
        const auto same = std::ranges::find_if(
            made, [&run](const Made &look) { return *look.attributes == run.attributes; });
        if (same != made.end()) {
            ranges.append({int(run.location), int(run.length), same->format});
            continue;
        }
        QTextCharFormat format = TextFormatMapping::charFormat(run.attributes);
        format.clearProperty(QTextFormat::FontFamilies);
        format.clearProperty(QTextFormat::FontPointSize);
        format.clearProperty(QTextFormat::FontPixelSize);
        // With eight looks held, the oldest makes room. If it comes back its format is made again,
        // which costs sharing but gives the same ranges.
        if (made.size() == remembered)
            made.removeFirst();
        made.append({&run.attributes, format});
        ranges.append({int(run.location), int(run.length), format});
    }
    return ranges;
}

QList<QTextLayout::FormatRange> cardTextRunFormats(const PreviewSegmentText::DisplayText &text)
{
    return text.literal ? QList<QTextLayout::FormatRange>() : cardTextRunFormats(text.text);
}
