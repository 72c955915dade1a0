#pragma once

#include <QtCore/QString>
#include <optional>

enum class GridAttachmentCategory;

// The words and sizes of the attachment list (GridAttachmentPopover): its header, each row's
// subtitle and spoken text, and the size of a row's file as the list shows it. Pure: the file
// size is read on whatever thread calls `fileSizeString`.
namespace GridAttachmentRows {

inline constexpr double popoverWidth = 340;
inline constexpr double listMaxHeight = 336;
inline constexpr double rowHeight = 56;
inline constexpr double thumbnailSide = 40;
// From this many rows on the list shows its scroll bar.
inline constexpr qsizetype scrollIndicatorRowCount = 7;

// "3 attachments", or "No attachments" for none.
QString popoverTitle(qsizetype count);
bool showsScrollIndicator(qsizetype count);

// The category's label, then " · " and the size once it is known.
QString rowSubtitle(GridAttachmentCategory category, const std::optional<QString> &size);
// "title, label, size" (or "title, label" while the size is unknown), for screen readers.
QString rowAccessibilityText(const QString &title, GridAttachmentCategory category,
                             const std::optional<QString> &size);

// The size of the file at `path` in decimal units ("12.3 kB"); none when it cannot be read or
// names no file.
std::optional<QString> fileSizeString(const QString &path);

} // namespace GridAttachmentRows
