#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <optional>

struct LibraryItem;

// The image under the pointer while notes are dragged out of the library's list: the note's
// colour dot, its title and, for two notes or more, their number on a badge in the note's
// selection colours; on the window background with a thin outline, at most 300 pt wide.
namespace LibraryDragPreview {

struct Layout
{
    QSizeF size;
    QRectF dot;
    QRectF title;
    QString titleText; // elided to fit
    std::optional<QString> badgeText;
    QRectF badge;
};

// `count`: the number of notes dragged.
Layout layout(const LibraryItem &item, int count);
QPixmap render(const LibraryItem &item, int count, bool isDark, double devicePixelRatio);

} // namespace LibraryDragPreview
