/*
 * Shows the registry's fonts that match the search text and reports the one picked by click or
 * Return. Typing and registry changes both go through queryChanged, which rebuilds the list,
 * repairs the highlight and scrolls to it. m_visible and the list widget's items are filled
 * together and share their indexes, so a row number is valid for both. The highlight is kept as a
 * font id instead of a row, which lets it survive filtering. The item roles carry the highlight
 * and check mark to the delegate that paints them.
 */
#include "widgets/pickers/InstalledFontDropdown.h"

#include "model/appearance/fonts/NoteFontRegistry.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/pickers/InstalledFontDropdownRow.h"
#include "widgets/pickers/PickerKeyMonitor.h"
#include "widgets/pickers/PickerParts.h"
#include "widgets/pickers/PickerScrollActivity.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedLayout>

InstalledFontDropdown::InstalledFontDropdown(const NoteFontChoice &selection, QWidget *parent)
    : InstalledFontDropdown(NoteFontRegistry::shared(), Scheduler::main(), selection, parent)
{}

InstalledFontDropdown::InstalledFontDropdown(NoteFontRegistry &registry, Scheduler &scheduler,
                                             const NoteFontChoice &selection, QWidget *parent)
    : QWidget(parent), m_registry(registry), m_scheduler(scheduler), m_selection(selection)
{
    buildLayout();
    // Parented to the dropdown: the filter goes with it.
    new PickerKeyMonitor(this, {.onUp = [this] { moveHighlight(-1); },
                                .onDown = [this] { moveHighlight(1); },
                                .onReturn =
                                    [this] {
                                        pickHighlighted();
                                    }});
    connect(&m_registry, &NoteFontRegistry::installedFontsChanged, this, [this] {
        // The cached faces belong to the former set of fonts; they are dropped before the rebuild
        // so that the new rows ask the registry again.
        m_rowFonts.clear();
        queryChanged();
    });
    // Fills the rows without choosing a highlight, which waits for the first show or an earlier
    // key press or query.
    refreshList();
}

void InstalledFontDropdown::buildLayout()
{
    setFixedSize(dropdownSize);
    setAccessibleName(tr("Installed fonts"));
    setFont(Fonts::system(13));

    const PickerSearchRow search = pickerSearchRow(tr("Search fonts"), this);
    m_searchField = search.field;
    connect(m_searchField, &QLineEdit::textChanged, this, &InstalledFontDropdown::queryChanged);

    m_list = pickerList(this);
    m_list->setItemDelegate(new InstalledFontDropdownRow(*this, m_list));
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { pick(m_list->row(item)); });
    m_scrollActivity = new PickerScrollActivity(*m_list, m_scheduler);

    m_emptyState = new QLabel(tr("No fonts found"), this);
    m_emptyState->setAlignment(Qt::AlignCenter);
    m_emptyState->setMinimumHeight(72);
    m_emptyState->setFont(Fonts::system(12));
    m_emptyState->setForegroundRole(QPalette::PlaceholderText);
    auto *emptyPage = new QWidget(this);
    auto *emptyColumn = new QVBoxLayout(emptyPage);
    emptyColumn->setContentsMargins(0, 0, 0, 0);
    emptyColumn->addWidget(m_emptyState);
    // The stretch takes the spare height, so the message sits near the top of the page and not in
    // its middle.
    emptyColumn->addStretch(1);

    m_listPages = new QStackedLayout;
    m_listPages->setContentsMargins(0, 4, 0, 4);
    // The order matters: refreshList switches to index 0 for the list and 1 for the empty page.
    m_listPages->addWidget(m_list);
    m_listPages->addWidget(emptyPage);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(search.layout);
    column->addWidget(pickerDivider(this));
    column->addLayout(m_listPages, 1);
}

void InstalledFontDropdown::setSelection(const NoteFontChoice &selection)
{
    m_selection = selection;
    // Only the check role changes; the rows, the highlight and the scroll position stay. A
    // selection that is filtered out leaves no row checked.
    for (int row = 0; row < m_list->count(); ++row)
        m_list->item(row)->setData(InstalledFontDropdownRow::checkedRole,
                                   m_visible[row].choice.id == selection.id);
}

bool InstalledFontDropdown::isScrolling() const
{
    return m_scrollActivity->isScrolling();
}

QFont InstalledFontDropdown::rowFont(int row) const
{
    // A row without a visible font gets the widget's own font, so a caller need not check the
    // range.
    if (row < 0 || row >= m_visible.size())
        return font();
    const NoteFontChoice &choice = m_visible[row].choice;
    const auto cached = m_rowFonts.constFind(choice.id);
    if (cached != m_rowFonts.cend())
        return *cached;
    // A face is requested from the registry the first time its row asks for it and then kept by
    // font id, so repainting and filtering reuse it.
    return *m_rowFonts.insert(choice.id, m_registry.font(choice, rowPoints));
}

int InstalledFontDropdown::rowOf(const std::optional<QString> &id) const
{
    // No id, or an id that the current query hides, gives -1.
    if (!id)
        return -1;
    const auto found =
        std::find_if(m_visible.cbegin(), m_visible.cend(),
                     [&id](const InstalledNoteFont &font) { return font.choice.id == *id; });
    return found == m_visible.cend() ? -1 : int(found - m_visible.cbegin());
}

void InstalledFontDropdown::ensureValidHighlight()
{
    // A highlight that is still visible stays. Otherwise the selected font takes it if it is
    // visible, then the first row, and an empty list has none.
    if (rowOf(m_highlightedID) >= 0)
        return;
    if (rowOf(m_selection.id) >= 0)
        setHighlightedID(m_selection.id);
    else
        setHighlightedID(m_visible.isEmpty() ? std::nullopt
                                             : std::optional(m_visible.first().choice.id));
}

void InstalledFontDropdown::moveHighlight(int step)
{
    if (m_visible.isEmpty()) {
        setHighlightedID(std::nullopt);
        return;
    }
    const int count = int(m_visible.size());
    int current = rowOf(m_highlightedID);
    if (current < 0)
        current = step > 0 ? -1 : count;
    setHighlightedID(m_visible[std::clamp(current + step, 0, count - 1)].choice.id);
}

void InstalledFontDropdown::pickHighlighted()
{
    // Return may come before anything is highlighted, so a valid row is chosen first; afterwards
    // the row is -1 only for an empty list.
    ensureValidHighlight();
    if (const int row = rowOf(m_highlightedID); row >= 0)
        Q_EMIT picked(m_visible[row].choice);
}

void InstalledFontDropdown::pick(int row)
{
    if (row < 0 || row >= m_visible.size())
        return;
    const NoteFontChoice choice = m_visible[row].choice;
    // The highlight follows the click before the signal goes out, so Up and Down continue from the
    // picked row.
    setHighlightedID(choice.id);
    Q_EMIT picked(choice);
}

void InstalledFontDropdown::setHighlightedID(std::optional<QString> id)
{
    // An unchanged id also skips the scrolling, which is why queryChanged and showEvent scroll for
    // themselves.
    if (m_highlightedID == id)
        return;
    // The old row has to be found before m_highlightedID is overwritten. It may be filtered out,
    // and then there is no item to clear.
    if (const int previous = rowOf(m_highlightedID); previous >= 0)
        m_list->item(previous)->setData(InstalledFontDropdownRow::highlightedRole, false);
    m_highlightedID = std::move(id);
    if (const int row = rowOf(m_highlightedID); row >= 0)
        m_list->item(row)->setData(InstalledFontDropdownRow::highlightedRole, true);
    scrollToHighlight();
}

void InstalledFontDropdown::scrollToHighlight()
{
    if (const int row = rowOf(m_highlightedID); row >= 0) {
        // Scrolling goes through the scroll activity because isScrolling() is answered from it,
        // and the delegate draws no active row while that is true.
        m_scrollActivity->scrollQuietly(
            [&] { m_list->scrollToItem(m_list->item(row), QAbstractItemView::PositionAtCenter); });
    }
}

void InstalledFontDropdown::refreshList()
{
    m_visible = m_registry.filteredFonts(m_searchField->text());
    m_list->clear();
    for (const InstalledNoteFont &font : m_visible) {
        const QString name = font.choice.label();
        // Constructing the item with the list appends it, so item i stands for m_visible[i].
        auto *item = new QListWidgetItem(name, m_list);
        // An unset highlight equals no id, so no row is marked then.
        item->setData(InstalledFontDropdownRow::highlightedRole, m_highlightedID == font.choice.id);
        item->setData(InstalledFontDropdownRow::checkedRole, font.choice.id == m_selection.id);
        item->setData(Qt::AccessibleTextRole, name);
    }
    m_listPages->setCurrentIndex(m_visible.isEmpty() ? 1 : 0);
}

void InstalledFontDropdown::queryChanged()
{
    refreshList();
    ensureValidHighlight();
    // Needed even when the highlight stays the same: the rows are new, and its row may have moved.
    scrollToHighlight();
}

void InstalledFontDropdown::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show loads the fonts and takes the focus; showing the dropdown again keeps
    // its state.
    if (std::exchange(m_appeared, true))
        return;
    m_registry.ensureInstalledFontsLoaded(); // a load refreshes the list through its signal
    // Fonts that were loaded earlier may send no signal, so the highlight is also set here.
    ensureValidHighlight();
    scrollToHighlight();
    m_searchField->setFocus(Qt::OtherFocusReason);
}
