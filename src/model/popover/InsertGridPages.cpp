/*
 * Splits the insert order into pages and lays out one page. The page count bounds both clampedPage
 * and steppedPage, pageButtons cuts out the slice for a page, and layoutPage turns that slice into
 * cell and placeholder frames.
 */
#include "model/popover/InsertGridPages.h"

#include <algorithm>

namespace InsertGridPages {

int insertGridPageCount(qsizetype buttonCount)
{
    // Integer division rounded up: 8 buttons give 15 / 8 = 1 page and 9 give 16 / 8 = 2. No
    // buttons give 0, which the next line raises to 1.
    const qsizetype pages = (std::max<qsizetype>(buttonCount, 0) + buttonsPerPage - 1) /
                            buttonsPerPage;
    return int(std::max<qsizetype>(pages, 1));
}

int clampedPage(int stored, int pageCount)
{
    return std::clamp(stored, 0, std::max(pageCount - 1, 0));
}

int steppedPage(int page, int pageCount, bool forward)
{
    const int pages = std::max(pageCount, 1);
    // The remainder of a negative number is negative in C++, so pages is added before the second
    // remainder: back from page 0 of 3 is -1, then 2.
    return ((clampedPage(page, pages) + (forward ? 1 : -1)) % pages + pages) % pages;
}

QList<InsertButtonID> pageButtons(const QList<InsertButtonID> &order, int page)
{
    // Widened before multiplying so that a large page index does not overflow int.
    const qsizetype start = qsizetype(std::max(page, 0)) * buttonsPerPage;
    return start < order.size() ? order.mid(start, buttonsPerPage) : QList<InsertButtonID>();
}

bool hasCell(InsertButtonID button)
{
    return button != InsertButtonID::Rating && button != InsertButtonID::Keyword;
}

PageLayout layoutPage(const QList<InsertButtonID> &buttons)
{
    PageLayout layout;
    const double rowsHeight = 2 * cellHeight + gap;
    const double top = (pageHeight - rowsHeight) / 2;
    for (int row = 0; row < 2; ++row) {
        const QList<InsertButtonID> inRow = buttons.mid(row * columns, columns);
        QList<std::optional<InsertButtonID>> slots;
        for (InsertButtonID button : inRow)
            if (hasCell(button))
                slots.append(button);
        // Counts from the row's buttons, not its slots: a rating or keyword button leaves no
        // filler behind, and the remaining slots grow wider instead.
        for (qsizetype missing = inRow.size(); missing < columns; ++missing)
            slots.append(std::nullopt);
        // Happens when all four buttons of a row lack a cell; going on would divide by zero slots.
        if (slots.isEmpty())
            continue;
        const double width = pageWidth - 2 * horizontalInset;
        // The usable width is 346, so four slots are (346 - 18) / 4 = 82 wide and three are (346 -
        // 12) / 3, about 111.3.
        const double cellWidth = (width - gap * double(slots.size() - 1)) / double(slots.size());
        const double y = top + row * (cellHeight + gap);
        for (qsizetype index = 0; index < slots.size(); ++index) {
            const Rect frame(horizontalInset + double(index) * (cellWidth + gap), y, cellWidth,
                             cellHeight);
            if (slots.at(index))
                layout.cells.append({*slots.at(index), frame});
            else
                layout.placeholders.append(frame);
        }
    }
    return layout;
}

} // namespace InsertGridPages
