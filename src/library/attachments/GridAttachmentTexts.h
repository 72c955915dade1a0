#pragma once

#include <QtCore/QString>

struct FloaterThumb;
enum class GridAttachmentCategory;

// The words of a card's attachment chips and of the attachment list's rows: titles, tooltips
// and what a screen reader says. A stored file name shows every ":" as "/", the way the file
// manager shows it.
namespace GridAttachmentTexts {

// A list row's title: the file name, else "Code (language)" for code with a language, else the
// category's label.
QString rowTitle(const FloaterThumb &thumb);

// A chip's tooltip: the file name, else "Code Block · language" for code with a language, else
// the category's label.
QString chipTooltip(const FloaterThumb &thumb);
// "Contact: name" (or "Contact") for contacts; for the rest "Attachment: file name", else
// "Code attachment: language", else "Attachment: label".
QString chipAccessibilityLabel(const FloaterThumb &thumb);
// What a click on a chip of that category does.
QString chipAccessibilityHint(GridAttachmentCategory category);

// The overflow chip's face ("+8") and its spoken label and hint.
QString overflowText(qsizetype remaining);
QString overflowAccessibilityLabel(qsizetype remaining);
QString overflowAccessibilityHint();

} // namespace GridAttachmentTexts
