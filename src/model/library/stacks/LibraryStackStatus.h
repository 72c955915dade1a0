#pragma once

#include <QtCore/QString>

// The one-word state a stack card shows under its title, and the count line that carries it.
namespace LibraryStackStatus {

// What decides the word, strongest first: a saved stack, a live stack in the Spring, one peeked
// out whole, then how many of its notes have their windows open.
struct Facts
{
    bool isSaved = false;
    bool inSpring = false;
    bool wholeStackPeekedOut = false;
    // Notes the store has with an open window; `total` counts missing notes too.
    qsizetype open = 0;
    qsizetype total = 0;
};

// "Saved", "In Spring", "Hidden", "Open", "Closed" or "2 of 5 notes open".
QString text(const Facts &facts);
// "5 notes · Open".
QString countLine(qsizetype noteCount, const QString &status);

} // namespace LibraryStackStatus
