#pragma once

#include <QtCore/QString>

// How the arrow keys move a kind's selected object.
struct FloatingNudgeRule
{
    // Checklists and tables do not move by keyboard.
    bool moves = false;
    // The body lies this far inside the view frame on every side; the record's position is the
    // body's corner.
    double bodyInset = 0;
    // "Move Divider" and the like.
    QString actionName;
};
