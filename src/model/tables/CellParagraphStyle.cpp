/*
 * Builds the styles for three alignments, each with and without wrapping, and hands out references
 * to them.
 */
#include "model/tables/CellParagraphStyle.h"

#include "model/tables/FloatingTable.h"

#include <array>

namespace {

CellParagraphStyle makeStyle(Qt::Alignment alignment, bool wrap)
{
    CellParagraphStyle style;
    style.option.setAlignment(alignment | Qt::AlignAbsolute);
    style.option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    // Wrapped text continues on the next line, so only a single line needs an ellipsis.
    style.elideMode = wrap ? Qt::ElideNone : Qt::ElideRight;
    return style;
}

Qt::Alignment horizontalAlignment(ColumnAlignment alignment)
{
    switch (alignment) {
    case ColumnAlignment::center:
        return Qt::AlignHCenter;
    case ColumnAlignment::trailing:
        return Qt::AlignRight;
    case ColumnAlignment::leading:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

const CellParagraphStyle &cellParagraphStyle(ColumnAlignment alignment, bool wrap)
{
    // A static local is initialized once, even when threads race to the first call.
    static const auto styles = [] {
        std::array<CellParagraphStyle, 6> made;
        for (ColumnAlignment each : Enums::allCases<ColumnAlignment>())
            for (bool wraps : {false, true})
                made[std::size_t(each) * 2 + wraps] = makeStyle(horizontalAlignment(each), wraps);
        return made;
    }();
    // Must match the index used for filling: an alignment numbered 2 with wrap is 2 * 2 + 1 = 5,
    // the last slot.
    return styles[std::size_t(alignment) * 2 + wrap];
}
