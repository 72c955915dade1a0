#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QString>

enum class NoteFontStyle;
struct FloatingFolderShortcut;

// Sizes of link cards that carry no stored size: fitted to their text in the card fonts.

// The title's width in a 13-point semibold face of the note's style, rounded up, plus 41,
// kept within 100...520.
double noteReferenceTitleWidth(const QString &title, NoteFontStyle style);
// The name's width in a 16-point medium face, plus 50, kept within 132...320.
double folderShortcutNameWidth(const QString &name);
// The stored width and height when above 0, else fitted to the name and 44 points high
// (20 more with a caption), plus the card's 16-point margin on both.
Size folderShortcutPreferredSize(const FloatingFolderShortcut &card);
