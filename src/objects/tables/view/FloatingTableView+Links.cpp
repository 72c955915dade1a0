/*
 * Opens, copies, edits and inserts links in table cells. Opening gives the destination to the
 * note's link handling, and copying puts it on the clipboard as plain text. The two editing paths
 * first open the cell's editor and then its link prompt, and do nothing where the cell allows no
 * links or has no rectangle.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "editor/links/TextLinks.h"
#include "model/values/text/TextRange.h"
#include "objects/tables/cells/CellEditorTextView.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"

#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace {

// A bare word parses as a valid relative address but has no scheme, so it does not count as a
// link.
std::optional<QUrl> cellLinkURL(const TextHyperlink &link)
{
    const QUrl url(link.destination, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() ? std::optional(url) : std::nullopt;
}

} // namespace

void FloatingTableView::openCellHyperlink(const TextHyperlink &link)
{
    // Links arrive by paste and sync too: they open the note's one way, which opens web and
    // mail links and asks before any other scheme.
    MirvoTextView *owner = ownerTextView();
    if (owner && cellLinkURL(link))
        TextLinks::of(*owner).activateLink(link.destination);
}

void FloatingTableView::copyCellHyperlink(const TextHyperlink &link)
{
    QGuiApplication::clipboard()->setText(link.destination);
}

void FloatingTableView::renameCellHyperlink(const TableFocus &focus, const TextHyperlink &link,
                                            const QString &rawValueThen)
{
    // If the cell has changed since, the link's location and length could cover other characters,
    // so nothing is opened.
    const TableCell *cell = storedCell(focus);
    // The link's range was read from the text the cell held then.
    if (!cell || cell->rawValue != rawValueThen || !cellAllowsHyperlinks(focus))
        return;
    const std::optional<QRectF> rect = cellRect(focus);
    const std::optional<QUrl> url = cellLinkURL(link);
    if (!rect || !url)
        return;
    openCellEditor(focus, false, nullptr, *rect);
    if (FloatingTableCellEditor *editor = m_activeEditor)
        editor->textView()->presentHyperlinkPrompt({link.location, link.length}, *url);
}

void FloatingTableView::insertCellHyperlink(const TableFocus &focus)
{
    if (!cellAllowsHyperlinks(focus))
        return;
    const std::optional<QRectF> rect = cellRect(focus);
    if (!rect)
        return;
    openCellEditor(focus, false, nullptr, *rect);
    if (FloatingTableCellEditor *editor = m_activeEditor) {
        CellEditorTextView *text = editor->textView();
        // The prompt works on the editor's current selection and gets no address, as there is no
        // link yet.
        text->presentHyperlinkPrompt(text->selectedRange(), std::nullopt);
    }
}
