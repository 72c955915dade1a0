#pragma once

#include <QtCore/QString>
#include <optional>

// What the body renderer puts in place of one U+FFFC of the note's inline Markdown; one entry
// per such character, in text order.
struct MarkdownBodyORC
{
    enum class Kind { image, file, tally, rating, other };

    Kind kind = Kind::other;
    std::optional<QString> filename; // image (absent: not exported) and file
    QString display;                 // tally and rating

    static MarkdownBodyORC image(std::optional<QString> filename)
    {
        return {Kind::image, std::move(filename), {}};
    }
    static MarkdownBodyORC file(QString filename) { return {Kind::file, std::move(filename), {}}; }
    static MarkdownBodyORC tally(QString display) { return {Kind::tally, {}, std::move(display)}; }
    static MarkdownBodyORC rating(QString display)
    {
        return {Kind::rating, {}, std::move(display)};
    }
    static MarkdownBodyORC other() { return {}; }

    bool operator==(const MarkdownBodyORC &) const = default;
};
