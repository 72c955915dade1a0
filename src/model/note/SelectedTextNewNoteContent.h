#pragma once

#include "model/note/FontRun.h"
#include "model/note/HeadingRun.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

class AttributedText;
struct NoteRecord;

// Text selected in one note on its way to becoming the body of a new one: its formatting,
// font runs, heading runs and list mode go along; inline items and what ties the text to the
// old note (reminders, live calculations, footnotes) stay behind. Ranges count UTF-16 units
// of `text`.
struct SelectedTextNewNoteContent
{
    QString text;
    std::optional<QByteArray> richTextDataV2;
    QList<FontRun> fontRuns;
    QList<HeadingRun> headingRuns;
    bool isChecklist = false;
    bool isBulletList = false;

    bool operator==(const SelectedTextNewNoteContent &) const = default;

    // Nothing when the selection holds only inline objects and white space.
    static std::optional<SelectedTextNewNoteContent> make(const AttributedText &selection);

    // The fresh note's body becomes this content; what the note held of the old text's ties
    // (reminders, keywords, live calculations) is emptied.
    void applyTo(NoteRecord &note) const;
};
