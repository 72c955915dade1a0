#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

struct MiniColorInputs;
struct StructuredCardPreview;
struct TablePalette;
struct TextHyperlink;

// The colours of the table mini; the total row takes the title strip's band colour.
struct TableMiniColors
{
    Rgb gridBackground;
    Rgb border;
    Rgb gridLine;
    Rgb headerBackground;
    Rgb headerText;
    Rgb bodyText;
    Rgb footer;
    Rgb link;
    double shadowOpacity = 0;

    bool operator==(const TableMiniColors &) const = default;
};

// What the table mini shows of a table preview: how many of its columns, whether the header
// row shows, each cell's text and stored links, the footer counting what is left out, and the
// colours it is drawn in.
namespace TableMiniRules {

constexpr int maximumShownColumns = 3;

// The most of the titles' count, the longest row's cell count and 1.
int columnCount(const StructuredCardPreview &preview);
int shownColumns(const StructuredCardPreview &preview);
// Any title, also of a column not shown, that is not blank.
bool showsHeader(const StructuredCardPreview &preview);
// Counted against the whole table's columns.
int hiddenColumns(const StructuredCardPreview &preview);
bool isTotalRow(const StructuredCardPreview &preview, qsizetype row);

// A single space for an empty or missing cell, so the row keeps its height.
QString cellText(const QList<QString> &cells, qsizetype column);
// The stored links of a body cell; none when the preview has none for it.
std::optional<QList<TextHyperlink>> cellLinks(const StructuredCardPreview &preview, qsizetype row,
                                              qsizetype column);

// "+7 rows · +4 cols", either part alone, or none when nothing is left out.
std::optional<QString> footerText(const StructuredCardPreview &preview);

// Only on a note with paper.
std::optional<TablePalette> palette(const MiniColorInputs &inputs);
TableMiniColors colors(const MiniColorInputs &inputs);

} // namespace TableMiniRules
