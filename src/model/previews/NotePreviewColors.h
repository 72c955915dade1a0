#pragma once

#include "model/appearance/NotePaperColors.h"

#include <QtCore/QStringList>
#include <optional>

enum class StickyColor : quint8;
struct NoteRecord;

// The colours a note's card is drawn in: its paper, text, whether the paper is dark, its palette
// colour (none for a valid custom colour) and the colours rainbow text takes.
struct NotePreviewColors
{
    NotePaperColors paper;
    QString textHex;
    bool isRenderingDark = false;
    std::optional<StickyColor> noteTheme;
    std::optional<QStringList> rainbowTextHexes;

    static NotePreviewColors of(const NoteRecord &note, bool darkMode);
};
