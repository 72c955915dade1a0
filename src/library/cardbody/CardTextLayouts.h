#pragma once

#include <QtCore/QList>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QTextLayout>
#include <memory>
#include <vector>

class AttributedText;

// A body's laid-out texts, kept from one plan to the next: an owner hands its card the same
// preview over and over, and shaping the text is most of what planning costs. A layout not used
// by the latest plan is let go of when that plan is done.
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

    // The text laid out at the key's width, made now or kept from before.
    Laid laidOut(const Key &key);
    // A plan starts and ends: what the ended plan did not ask for goes.
    void planStarts();
    void planEnded();

private:
    struct Entry
    {
        Key key;
        Laid laid;
        bool used = true;
    };
    static Laid layOut(const Key &key);

    std::vector<Entry> m_entries;
};

// The runs' own look over a card's font, for a layout of the text: the card's font stays the
// font, so family and size are left out.
QList<QTextLayout::FormatRange> cardTextRunFormats(const AttributedText &text);
