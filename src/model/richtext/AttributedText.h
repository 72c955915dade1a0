#pragma once

#include "model/richtext/TextAttachment.h"
#include "model/richtext/TextAttributes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <utility>

// A stretch of text sharing one set of attributes. Locations and lengths count UTF-16 units.
struct AttributeRun
{
    qsizetype location = 0;
    qsizetype length = 0;
    TextAttributes attributes;

    qsizetype end() const { return location + length; }
    bool operator==(const AttributeRun &) const = default;
};

// The value of one attribute over a range; neighbouring ranges with equal values are one.
struct ValueRun
{
    qsizetype location = 0;
    qsizetype length = 0;
    AttributeValue value;

    bool operator==(const ValueRun &) const = default;
};

struct PlacedAttachment
{
    qsizetype position = 0; // of its U+FFFC
    TextAttachment attachment;

    bool operator==(const PlacedAttachment &) const = default;
};

// Rich text as a value: UTF-16 text, attribute runs that cover it exactly (merged: no two
// neighbours are equal, none is empty) and the attachments at its U+FFFC characters.
// Paragraphs end at "\n"; a paragraph attribute belongs to the paragraph of its character,
// and writers take each paragraph's from its first character.
class AttributedText
{
public:
    static constexpr QChar attachmentCharacter = QChar(0xFFFC);
    static constexpr QChar paragraphSeparator = QLatin1Char('\n');

    AttributedText() = default;
    explicit AttributedText(QStringView text, const TextAttributes &attributes = {});

    // On a temporary these hand back their member by value: a loop over
    // `content(...).runs()` would otherwise read a list that died with the text.
    const QString &text() const & { return m_text; }
    QString text() && { return std::move(m_text); }
    qsizetype length() const { return m_text.size(); }
    bool isEmpty() const { return m_text.isEmpty(); }
    const QList<AttributeRun> &runs() const & { return m_runs; }
    QList<AttributeRun> runs() && { return std::move(m_runs); }
    const QList<PlacedAttachment> &attachments() const & { return m_attachments; }
    QList<PlacedAttachment> attachments() && { return std::move(m_attachments); }

    // The run holding the character at index; index must lie inside the text.
    const AttributeRun &runAt(qsizetype index) const;
    qsizetype runIndexAt(qsizetype index) const;
    const TextAttributes &attributesAt(qsizetype index) const { return runAt(index).attributes; }
    QList<ValueRun> valueRuns(TextAttribute key) const;
    const TextAttachment *attachmentAt(qsizetype index) const;

    void append(QStringView text, const TextAttributes &attributes);
    void appendAttachment(const TextAttachment &attachment, const TextAttributes &attributes);
    void append(const AttributedText &other);

    // Ranges are checked as length <= size - location; an invalid range changes nothing and
    // gives false (or an empty text).
    static bool isValidRange(qsizetype location, qsizetype length, qsizetype size);
    AttributedText mid(qsizetype location, qsizetype length) const;
    bool replace(qsizetype location, qsizetype length, const AttributedText &replacement);
    bool insert(qsizetype location, const AttributedText &inserted)
    {
        return replace(location, 0, inserted);
    }

    bool setAttribute(TextAttribute key, const AttributeValue &value, qsizetype location,
                      qsizetype length);
    bool removeAttribute(TextAttribute key, qsizetype location, qsizetype length);
    // Calls edit on the attributes of every piece of the range, then merges equal neighbours.
    bool editAttributes(qsizetype location, qsizetype length,
                        const std::function<void(TextAttributes &)> &edit);

    // The character at index must be U+FFFC.
    bool setAttachment(qsizetype index, const TextAttachment &attachment);
    void removeAttachment(qsizetype index);

    // Every paragraph takes the paragraph attributes of its first character.
    AttributedText withParagraphAttributesFixed() const;

    bool operator==(const AttributedText &) const = default;

private:
    // Splits the run holding position so that a run starts there; gives that run's index
    // (the run count when position is the end of the text).
    qsizetype splitAt(qsizetype position);
    void mergeRuns(qsizetype first, qsizetype last);

    QString m_text;
    QList<AttributeRun> m_runs;
    QList<PlacedAttachment> m_attachments;
};
