#pragma once

#include <QtCore/QRect>

// The columns of the library's list, shared by its header and rows so their edges line up:
// Title (160-440 pt), Folder 150, Modified 104, Size 78, Color 110, actions 32, then the rest;
// 16 pt between columns, 20 pt insets.
struct LibraryListColumns
{
    QRect title;
    QRect folder;
    QRect modified;
    QRect size;
    QRect color;
    QRect actions;

    // The columns of a row or header of `width` and `height`.
    static LibraryListColumns forWidth(int width, int height);
};
