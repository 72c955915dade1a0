#pragma once

#include <QtCore/QString>

// A note's title and body as the library shows them outside its window: the body is empty for a
// locked note, and the title falls back to the body's first line, then to "Untitled".
struct LibraryNoteTitleAndBody
{
    QString title;
    QString body;

    bool operator==(const LibraryNoteTitleAndBody &) const = default;
};
