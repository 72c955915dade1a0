#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// The note's footnotes as floating objects use them: made, removed, shown in their balloon.
class FloatingFootnotes
{
public:
    virtual ~FloatingFootnotes() = default;

    // The new footnote's id; none when footnotes cannot be made.
    virtual std::optional<QUuid> createFootnote() = 0;
    virtual void removeFootnote(const QUuid &id) = 0;
    virtual void presentBalloon(const QUuid &id) = 0;
    virtual void dismissBalloonIfShowing(const QUuid &id) = 0;
    // The footnote's text; none when there is no such footnote.
    virtual std::optional<QString> footnoteText(const QUuid &) const { return std::nullopt; }
    // Keeps at most the first 1,000 characters.
    virtual void setFootnoteText(const QUuid &, const QString &) {}

    // A new footnote with the text of an existing one; none when there is no such footnote or
    // none can be made.
    std::optional<QUuid> duplicateFootnote(const std::optional<QUuid> &id)
    {
        const std::optional<QString> text = id ? footnoteText(*id) : std::nullopt;
        const std::optional<QUuid> made = text ? createFootnote() : std::nullopt;
        if (made)
            setFootnoteText(*made, *text);
        return made;
    }
};
