#pragma once

#include "model/previews/PreviewSegmentText.h"
#include "model/values/Rgb.h"

#include <QtCore/QList>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <QtGui/QTextLayout>
#include <memory>
#include <optional>
#include <vector>

class AttributedText;

// A body's laid-out texts and the display texts of its runs of lines, kept from one plan to the
// next: an owner hands its card the same preview over and over, and shaping the text is most of
// what planning costs, highlighting and converting its runs most of the rest. What the latest
// plan did not use is let go of when that plan is done.
class CardTextLayouts
{
public:
    struct Key
    {
        QString text;
        QList<QTextLayout::FormatRange> formats;
        QFont font;
        double width = 0;
        double lineSpacing = 0;
        // The lines after these are left out; 0 keeps them all.
        int maximumLines = 0;

        bool operator==(const Key &) const = default;
    };
    struct Laid
    {
        std::shared_ptr<const QTextLayout> layout;
        // The widest line's natural width and the height of all lines.
        double widest = 0;
        double height = 0;
    };

    // Lines first up to, not including, end as the card shows them.
    struct SegmentKey
    {
        QStringList lines;
        std::optional<QList<AttributedText>> attributedLines;
        qsizetype first = 0;
        qsizetype end = 0;
        QString query;
        Rgb highlightColor;

        bool operator==(const SegmentKey &) const = default;
    };
    struct Segment
    {
        PreviewSegmentText::DisplayText text;
        QList<QTextLayout::FormatRange> formats;
    };

    // The text laid out at the key's width, made now or kept from before.
    Laid laidOut(const Key &key);
    // The lines' display text and its run formats, made now or kept from before.
    Segment segment(const SegmentKey &key);
    // A plan starts and ends: what the ended plan did not ask for goes.
    void planStarts();
    void planEnded();

private:
    template <typename K, typename V>
    struct Kept
    {
        struct Entry
        {
            K key;
            V value;
            bool used = true;
        };
        template <typename Make>
        V find(const K &key, Make make);
        void planStarts();
        void planEnded();

        std::vector<Entry> entries;
    };
    static Laid layOut(const Key &key);

    Kept<Key, Laid> m_laid;
    Kept<SegmentKey, Segment> m_segments;
};

// The runs' own look over a card's font, for a layout of the text: the card's font stays the
// font, so family and size are left out.
QList<QTextLayout::FormatRange> cardTextRunFormats(const AttributedText &text);
// A display text's run formats: none for a literal text.
QList<QTextLayout::FormatRange> cardTextRunFormats(const PreviewSegmentText::DisplayText &text);
