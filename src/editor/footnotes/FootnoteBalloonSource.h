#pragma once

#include "model/footnotes/FootnotePopoverPalette.h"
#include "model/values/Geometry.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class QWidget;

// A note's footnotes as the balloon and the floating objects use them: made, read, edited and
// removed, numbered, and where their anchor is on the screen beside which window. One per note
// text view.
class FootnoteBalloonSource : public QObject
{
public:
    using QObject::QObject;

    struct Colors
    {
        Rgb accent;
        std::optional<Rgb> text;
        FootnoteBalloonStrength strength;
    };

    // A new, empty footnote at the end of the list, for an object to carry; none when the note
    // cannot take one.
    virtual std::optional<QUuid> createFootnote() = 0;
    // Drops the footnote from the list alone: the object that carried it forgets it itself.
    virtual void removeFootnote(const QUuid &id) = 0;
    // None when the note has no footnote with this id.
    virtual std::optional<QString> footnoteText(const QUuid &id) const = 0;
    // At most the first 1,000 characters are kept. Commits of one opening of the balloon share
    // `opening`, so they make one step of the note's history; `noOpening` is a step of its own.
    static constexpr quint64 noOpening = 0;
    virtual void setFootnoteText(const QUuid &id, const QString &text, quint64 opening) = 0;
    // Removes the footnote with its marker, or takes it off its object.
    virtual void deleteFootnote(const QUuid &id) = 0;
    // The footnote's place in the note's list, from 1.
    virtual int footnoteNumber(const QUuid &id) const = 0;
    // Scrolls the footnote's marker into view, when it has one.
    virtual void revealAnchor(const QUuid &) {}
    // The marker or badge, in the design's screen space; none when it is not shown.
    virtual std::optional<Rect> anchorRect(const QUuid &id) const = 0;
    // The note's window; null when the text view has none, and then no balloon opens.
    virtual QWidget *hostWindow() const = 0;
    virtual Colors colors() const = 0;
};
