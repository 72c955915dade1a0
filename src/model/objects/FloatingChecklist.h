#pragma once

#include "model/inline/InlineChecklistItem.h"
#include "model/objects/ChecklistCompletionStyle.h"
#include "model/objects/FloatingObjectBase.h"
#include "model/values/Date.h"

#include <QtCore/QList>

// A checklist panel floating over the note.
struct FloatingChecklist : FloatingObjectBase
{
    static constexpr qsizetype maximumTitleLength = 200;
    static constexpr qsizetype maximumCaptionLength = 500;

    // 1 ... 200 rows with distinct identifiers.
    QList<InlineChecklistItem> items;
    double x = 40;
    double y = 60;
    double width = 280;
    // A height set by resizing; none follows the rows.
    std::optional<double> manualHeight;
    bool showsBackground = true;
    bool moveCompletedItemsToBottom = false;
    bool completionWaveEnabled = true;
    ChecklistCompletionStyle completionStyle = ChecklistCompletionStyle::checkmark;
    double fontScale = 1;
    double rowDensity = 1;
    // One line of at most 200 characters.
    std::optional<QString> title;
    // One line of at most 500 characters.
    std::optional<QString> caption;
    std::optional<QUuid> footnoteID;
    Date createdAt;
    Date modifiedAt;

    bool operator==(const FloatingChecklist &other) const;

    // The checklist that pasting a copy places at x, y: fresh identities, no footnotes, the
    // values passed through the reading rules, both dates now.
    static FloatingChecklist pastedCopy(const FloatingChecklist &source, double x, double y);
    // The plain text that copying puts on the clipboard: the title, one line per non-empty
    // row with its mark, indent and progress, and the caption.
    QString plainText() const;
};

// Every key is read on its own and falls back to its default; rows are read one by one and
// a checklist never reads without rows. Only a value that is not an object fails.
template<> struct Json<FloatingChecklist> : FloatingObjectRecord<FloatingChecklist>
{};
