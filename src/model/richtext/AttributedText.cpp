/*
 * Keeps rich text as a string, a sorted list of attribute runs and a sorted list of attachments,
 * and edits the three together. Text grows through append, which extends the last run when the
 * attributes match; mid, replace and the paragraph fix build a new text that way and so get merged
 * runs without further work. Attribute edits work in place: splitAt cuts runs at both ends of the
 * range, the edit is applied to the pieces, and mergeRuns joins what became equal. Lookups are
 * binary searches, so both lists must stay in order of position.
 */
#include "model/richtext/AttributedText.h"

#include <algorithm>

AttributedText::AttributedText(QStringView text, const TextAttributes &attributes)
{
    append(text, attributes);
}

// Subtracting instead of adding keeps a huge length from overflowing, and location <= size is
// tested first so the difference is not negative.
bool AttributedText::isValidRange(qsizetype location, qsizetype length, qsizetype size)
{
    return location >= 0 && length >= 0 && location <= size && length <= size - location;
}

// Finds the first run that starts after index and steps back one. With runs starting at 0, 5 and
// 9, index 5 finds the run at 9 and gives 1. An empty text gives -1, and an index at or past the
// end gives the last run.
qsizetype AttributedText::runIndexAt(qsizetype index) const
{
    const auto found = std::upper_bound(
        m_runs.begin(), m_runs.end(), index,
        [](qsizetype wanted, const AttributeRun &run) { return wanted < run.location; });
    return (found - m_runs.begin()) - 1;
}

const AttributeRun &AttributedText::runAt(qsizetype index) const
{
    Q_ASSERT(index >= 0 && index < length());
    return m_runs.at(runIndexAt(index));
}

QList<ValueRun> AttributedText::valueRuns(TextAttribute key) const
{
    QList<ValueRun> result;
    for (const AttributeRun &run : m_runs) {
        const AttributeValue *value = run.attributes.value(key);
        if (!value)
            continue;
        // Runs that differ only in other attributes are joined here: a link half plain and half
        // bold comes out as one range. The position test keeps equal values apart when text
        // without the key lies between them.
        if (!result.isEmpty() && result.last().location + result.last().length == run.location &&
            result.last().value == *value) {
            result.last().length += run.length;
        } else {
            result.append(ValueRun{run.location, run.length, *value});
        }
    }
    return result;
}

// The pointer leads into the attachment list, so it holds only until the text is next changed.
const TextAttachment *AttributedText::attachmentAt(qsizetype index) const
{
    const auto found = std::lower_bound(
        m_attachments.begin(), m_attachments.end(), index,
        [](const PlacedAttachment &placed, qsizetype wanted) { return placed.position < wanted; });
    return found != m_attachments.end() && found->position == index ? &found->attachment : nullptr;
}

// Empty text is dropped so that no empty run arises.
void AttributedText::append(QStringView text, const TextAttributes &attributes)
{
    if (text.isEmpty())
        return;
    if (!m_runs.isEmpty() && m_runs.last().attributes == attributes)
        m_runs.last().length += text.size();
    else
        m_runs.append(AttributeRun{m_text.size(), text.size(), attributes});
    // The text grows last, because a new run's location is the old size.
    m_text.append(text);
}

void AttributedText::appendAttachment(const TextAttachment &attachment,
                                      const TextAttributes &attributes)
{
    // The position is the size before the placeholder character is added, so this must come before
    // append.
    m_attachments.append(PlacedAttachment{m_text.size(), attachment});
    append(QStringView(&attachmentCharacter, 1), attributes);
}

void AttributedText::append(const AttributedText &other)
{
    // Taken before the loop, which makes m_text longer; the attachments move by the old size.
    const qsizetype offset = m_text.size();
    for (const AttributeRun &run : other.m_runs)
        append(QStringView(other.m_text).sliced(run.location, run.length), run.attributes);
    for (const PlacedAttachment &placed : other.m_attachments)
        m_attachments.append(PlacedAttachment{placed.position + offset, placed.attachment});
}

// Cuts each touched run to the range and shifts it to start at 0. With runs 0-5 and 5-9, mid(3, 4)
// yields runs 0-2 and 2-4, and an attachment at 6 lands at 3.
AttributedText AttributedText::mid(qsizetype location, qsizetype length) const
{
    AttributedText result;
    if (!isValidRange(location, length, this->length()) || length == 0)
        return result;
    const qsizetype end = location + length;
    for (qsizetype i = runIndexAt(location); i < m_runs.size() && m_runs[i].location < end; ++i) {
        const AttributeRun &run = m_runs[i];
        const qsizetype from = std::max(run.location, location);
        const qsizetype to = std::min(run.end(), end);
        result.append(QStringView(m_text).sliced(from, to - from), run.attributes);
    }
    for (const PlacedAttachment &placed : m_attachments) {
        if (placed.position >= location && placed.position < end)
            result.m_attachments.append(
                PlacedAttachment{placed.position - location, placed.attachment});
    }
    return result;
}

bool AttributedText::replace(qsizetype location, qsizetype length,
                             const AttributedText &replacement)
{
    if (!isValidRange(location, length, this->length()))
        return false;
    // The new text is put together apart from this one, so passing the text itself as replacement
    // works, and append merges runs at both seams.
    AttributedText result = mid(0, location);
    result.append(replacement);
    result.append(mid(location + length, this->length() - location - length));
    *this = std::move(result);
    return true;
}

qsizetype AttributedText::splitAt(qsizetype position)
{
    // No run starts at the end of the text; the run count serves editAttributes as an exclusive
    // bound.
    if (position >= length())
        return m_runs.size();
    const qsizetype index = runIndexAt(position);
    AttributeRun &run = m_runs[index];
    if (run.location == position)
        return index;
    // The tail is copied before the head is shortened, since run.end() depends on the length. The
    // insertion may move the list's storage, so run must not be used after it.
    AttributeRun tail{position, run.end() - position, run.attributes};
    run.length = position - run.location;
    m_runs.insert(index + 1, std::move(tail));
    return index + 1;
}

void AttributedText::mergeRuns(qsizetype first, qsizetype last)
{
    // Each index stands for the border with the run before it. Run 0 has no such border, and last
    // may equal the run count when the edit reached the end of the text.
    first = std::max<qsizetype>(first, 1);
    last = std::min(last, m_runs.size() - 1);
    // Goes backwards so that removing a run leaves the indexes still to be checked unchanged.
    for (qsizetype i = last; i >= first; --i) {
        if (m_runs[i - 1].attributes == m_runs[i].attributes) {
            m_runs[i - 1].length += m_runs[i].length;
            m_runs.remove(i);
        }
    }
}

bool AttributedText::editAttributes(qsizetype location, qsizetype length,
                                    const std::function<void(TextAttributes &)> &edit)
{
    if (!isValidRange(location, length, this->length()))
        return false;
    if (length == 0)
        return true;
    // The start is split first: the later split only inserts behind it, so first stays right. For
    // one run of 10 and the range 3-6, the splits give 1 and 2, and only the piece 3-6 is edited.
    const qsizetype first = splitAt(location);
    const qsizetype last = splitAt(location + length);
    for (qsizetype i = first; i < last; ++i)
        edit(m_runs[i].attributes);
    mergeRuns(first, last);
    return true;
}

bool AttributedText::setAttribute(TextAttribute key, const AttributeValue &value,
                                  qsizetype location, qsizetype length)
{
    // A refused value returns before any run is split, so the text stays as it was.
    if (!TextAttributeRegistry::accepts(key, value))
        return false;
    return editAttributes(location, length,
                          [&](TextAttributes &attributes) { attributes.set(key, value); });
}

bool AttributedText::removeAttribute(TextAttribute key, qsizetype location, qsizetype length)
{
    return editAttributes(location, length,
                          [key](TextAttributes &attributes) { attributes.remove(key); });
}

bool AttributedText::setAttachment(qsizetype index, const TextAttachment &attachment)
{
    if (index < 0 || index >= length() || m_text.at(index) != attachmentCharacter)
        return false;
    const auto found = std::lower_bound(
        m_attachments.begin(), m_attachments.end(), index,
        [](const PlacedAttachment &placed, qsizetype wanted) { return placed.position < wanted; });
    // Replaces the attachment already at index, or inserts at the place the search found, which
    // keeps the list sorted.
    if (found != m_attachments.end() && found->position == index)
        m_attachments[found - m_attachments.begin()].attachment = attachment;
    else
        m_attachments.insert(found - m_attachments.begin(), PlacedAttachment{index, attachment});
    return true;
}

// The U+FFFC character stays in the text; attachmentAt then gives null for it.
void AttributedText::removeAttachment(qsizetype index)
{
    m_attachments.removeIf(
        [index](const PlacedAttachment &placed) { return placed.position == index; });
}

AttributedText AttributedText::withParagraphAttributesFixed() const
{
    AttributedText result;
    qsizetype paragraphStart = 0;
    TextAttributes paragraph;
    for (const AttributeRun &run : m_runs) {
        qsizetype from = run.location;
        const TextAttributes characters = run.attributes.filtered(AttributeScope::Character);
        while (from < run.end()) {
            // True only at a paragraph's first character, so a later run in the same paragraph
            // keeps its own character attributes but takes these paragraph attributes.
            if (from == paragraphStart)
                paragraph = run.attributes.filtered(AttributeScope::Paragraph);
            const qsizetype found =
                QStringView(m_text).sliced(from, run.end() - from).indexOf(paragraphSeparator);
            const qsizetype newline = found < 0 ? -1 : from + found;
            // The separator belongs to the paragraph it ends, so the piece includes it and the
            // next one starts after it.
            const qsizetype to = newline < 0 ? run.end() : newline + 1;
            TextAttributes attributes = characters;
            attributes.merge(paragraph);
            result.append(QStringView(m_text).sliced(from, to - from), attributes);
            if (newline >= 0)
                paragraphStart = newline + 1;
            from = to;
        }
    }
    // Only attributes changed, so the positions still fit.
    result.m_attachments = m_attachments;
    return result;
}
