/*
 * Builds the picker's controls and keeps them in step with two inputs: the selected category and
 * the search text. A change to either ends in refreshContent, which checks the right tab, compares
 * scrollIdentity with the list last shown and reloads the grid only when it differs. A picked
 * emoji travels from the grid through pick to the m_onPick callback, while Close and Escape only
 * emit closeRequested. The constructor settles the starting emoji and category, then builds the
 * widgets, then refreshes; each step reads what the one before set up.
 */
#include "widgets/pickers/EmojiStickerPickerView.h"

#include "model/emoji/EmojiStickerCatalog.h"
#include "model/emoji/EmojiStickerDefaults.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/text/EmojiText.h"
#include "model/values/text/TextCharacters.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/pickers/EmojiStickerGrid.h"
#include "widgets/pickers/PickerParts.h"

#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QShortcut>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedLayout>

namespace {

const QString slightlySmilingFace = QStringLiteral("\U0001F642");

} // namespace

EmojiStickerPickerView::EmojiStickerPickerView(const QString &currentText, bool picksSticker,
                                               std::function<void(const QString &)> onPick,
                                               UserDefaults &defaults, QWidget *parent)
    : EmojiStickerPickerView(currentText, picksSticker, std::move(onPick), defaults,
                             EmojiStickerCatalog::shared(), parent)
{}

// Takes the catalog explicitly, where the other constructor uses the shared one. The catalog and
// `defaults` are kept as references, so both must outlive the view.
EmojiStickerPickerView::EmojiStickerPickerView(const QString &currentText, bool picksSticker,
                                               std::function<void(const QString &)> onPick,
                                               UserDefaults &defaults,
                                               const EmojiStickerCatalog &catalog, QWidget *parent)
    : QWidget(parent),
      m_catalog(catalog),
      m_defaults(defaults),
      m_onPick(std::move(onPick)),
      m_picksSticker(picksSticker)
{
    // Set before buildLayout, which hands this emoji to the grid as its current one.
    m_selectedEmoji = EmojiText::firstEmoji(currentText).value_or(slightlySmilingFace);
    m_selectedCategory = m_catalog.category(m_selectedEmoji).value_or(EmojiStickerCategory::smileys);
    buildLayout();
    // Needs the tabs, search field, grid and pages in place. m_shownIdentity is still empty and an
    // identity never is, so this first call loads the grid.
    refreshContent();
}

void EmojiStickerPickerView::buildLayout()
{
    setFixedSize(viewSize);
    setAccessibleName(tr("Choose an Emoji"));
    setAttribute(Qt::WA_TranslucentBackground);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(buildHeader());
    column->addWidget(pickerDivider(this));
    column->addWidget(buildSearchRow());
    column->addWidget(pickerDivider(this));
    column->addLayout(buildCategoryBar());
    column->addWidget(pickerDivider(this));

    m_grid = new EmojiStickerGrid;
    m_grid->setCurrentEmoji(m_selectedEmoji);
    connect(m_grid, &EmojiStickerGrid::picked, this, &EmojiStickerPickerView::pick);
    m_gridScrollArea = new PickerOverlayScrollArea(this);
    m_gridScrollArea->setFrameShape(QFrame::NoFrame);
    m_gridScrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The scroll area takes ownership of the grid, which was created without a parent.
    m_gridScrollArea->setWidget(m_grid);
    m_gridScrollArea->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which turns the grid's background fill on; left on, it would cover
    // the card painted by paintEvent.
    m_grid->setAutoFillBackground(false);
    m_contentPages = new QStackedLayout;
    m_contentPages->addWidget(m_gridScrollArea);
    m_contentPages->addWidget(buildEmptyState());
    // The stretch gives the pages all the height that the header, search row and category bar
    // leave over.
    column->addLayout(m_contentPages, 1);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape counts only while the focus is in this view or one of its children, so other widgets
    // of the window keep theirs.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &EmojiStickerPickerView::closeRequested);
}

QLayout *EmojiStickerPickerView::buildHeader()
{
    // The title is centred on the whole header, under the buttons.
    auto *header = new QGridLayout;
    header->setContentsMargins(10, 0, 10, 0);
    m_title = new QLabel(m_picksSticker ? tr("Emoji Sticker") : tr("Emoji"), this);
    m_title->setFont(Fonts::system(13, QFont::DemiBold));
    m_title->setForegroundRole(QPalette::PlaceholderText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFixedHeight(35);
    // Spans all three columns, so the title centres on the header's width however wide the buttons
    // are.
    header->addWidget(m_title, 0, 0, 1, 3);

    // Created after the title, so it is stacked above it and gets the clicks where the two
    // overlap.
    m_closeButton = new PickerCircleButton(QStringLiteral("xmark"), 11, tr("Close"), this);
    connect(m_closeButton, &QAbstractButton::clicked, this, &EmojiStickerPickerView::closeRequested);
    header->addWidget(m_closeButton, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    header->setColumnStretch(1, 1);

    // Returning here leaves m_preferencesButton and both switch actions null, so callers must
    // check them in emoji mode.
    if (!m_picksSticker) {
        auto *placeholder = new QWidget(this);
        placeholder->setFixedSize(24, 24);
        header->addWidget(placeholder, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
        return header;
    }
    m_preferencesButton =
        new PickerCircleButton(QStringLiteral("gearshape"), 12, tr("Preferences"), this);
    auto *menu = new QMenu(m_preferencesButton);
    m_borderSwitch = menu->addAction(tr("White Sticker Border"));
    m_borderSwitch->setCheckable(true);
    // The stored value is applied before toggled is connected, so loading it does not write it
    // back. The next switch keeps the same order.
    m_borderSwitch->setChecked(EmojiStickerDefaults::borderEnabled(m_defaults));
    connect(m_borderSwitch, &QAction::toggled, this,
            [this](bool on) { EmojiStickerDefaults::setBorderEnabled(m_defaults, on); });
    m_textWrappingSwitch = menu->addAction(tr("Remove Text Wrapping"));
    m_textWrappingSwitch->setCheckable(true);
    m_textWrappingSwitch->setChecked(EmojiStickerDefaults::removesTextWrapping(m_defaults));
    connect(m_textWrappingSwitch, &QAction::toggled, this,
            [this](bool on) { EmojiStickerDefaults::setRemovesTextWrapping(m_defaults, on); });
    connect(m_preferencesButton, &QAbstractButton::clicked, menu, [this, menu] {
        // Opens the menu with its corner at the button's lower left, in global coordinates as
        // popup expects.
        menu->popup(m_preferencesButton->mapToGlobal(QPoint(0, m_preferencesButton->height())));
    });
    header->addWidget(m_preferencesButton, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    return header;
}

QWidget *EmojiStickerPickerView::buildSearchRow()
{
    auto *row = new QWidget(this);
    auto *outer = new QVBoxLayout(row);
    outer->setContentsMargins(10, 9, 10, 9);
    auto *box = new PickerSearchBox(row);
    box->setFixedHeight(30);
    outer->addWidget(box);

    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(9, 0, 9, 0);
    line->setSpacing(7);
    line->addWidget(new PickerSymbol(QStringLiteral("magnifyingglass"), 13,
                                          QPalette::PlaceholderText, 1, box));
    m_searchField = pickerSearchField(tr("Search"), box);
    line->addWidget(m_searchField, 1);
    m_clearButton =
        new PickerSymbolButton(QStringLiteral("xmark.circle.fill"), tr("Clear Search"), box);
    // The field starts empty and textChanged fires only on a change, so the first state is set by
    // hand.
    m_clearButton->hide();
    line->addWidget(m_clearButton);
    connect(m_clearButton, &QAbstractButton::clicked, m_searchField, &QLineEdit::clear);
    // The single path by which search text reaches the grid, whether typed, cleared by the button
    // or cleared by selectCategory.
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_clearButton->setVisible(!text.isEmpty());
        refreshContent();
    });
    return row;
}

QLayout *EmojiStickerPickerView::buildCategoryBar()
{
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(8, 7, 8, 7);
    bar->setSpacing(2);
    for (const EmojiStickerCategory category : Enums::allCases<EmojiStickerCategory>()) {
        auto *tab = new PickerCategoryTab(EmojiStickerCategories::symbolName(category),
                                               EmojiStickerCategories::title(category), this);
        connect(tab, &QAbstractButton::clicked, this, [this, category] { selectCategory(category); });
        bar->addWidget(tab);
        // Appended in allCases order; categoryTab later finds a tab by its category's numeric
        // value, so that order must match the values, starting at 0.
        m_categoryTabs.append(tab);
    }
    return bar;
}

QWidget *EmojiStickerPickerView::buildEmptyState()
{
    auto *empty = new QWidget(this);
    empty->setAccessibleName(tr("No results"));
    auto *stack = new QVBoxLayout(empty);
    stack->setSpacing(8);
    stack->addStretch();
    stack->addWidget(new PickerSymbol(QStringLiteral("magnifyingglass"), 20,
                                           QPalette::PlaceholderText, 0.6, empty),
                     0, Qt::AlignHCenter);
    auto *label = new QLabel(tr("No results"), empty);
    label->setFont(Fonts::system(12.5, QFont::Medium));
    label->setForegroundRole(QPalette::PlaceholderText);
    stack->addWidget(label, 0, Qt::AlignHCenter);
    stack->addStretch();
    m_emptyState = empty;
    return empty;
}

bool EmojiStickerPickerView::isSearching() const
{
    // Text of blanks alone is no search: the category stays shown, though the clear button is
    // visible.
    return !TextCharacters::isBlank(m_searchField->text());
}

QList<EmojiStickerItem> EmojiStickerPickerView::displayedItems() const
{
    if (isSearching())
        return m_catalog.search(m_searchField->text());
    return m_catalog.items(m_selectedCategory);
}

QString EmojiStickerPickerView::scrollIdentity() const
{
    // Trimming makes "cat" and "cat " the same identity, so typing a trailing space neither
    // reloads the list nor loses the scroll position.
    if (isSearching())
        return u"search:" + TextCharacters::trimmedWhitespaceAndNewlines(m_searchField->text());
    return u"category:" + Enums::rawValue(m_selectedCategory);
}

QAbstractButton *EmojiStickerPickerView::categoryTab(EmojiStickerCategory category) const
{
    // Gives null for a value with no tab, and refreshContent uses the result unchecked, so each
    // category needs its tab.
    return m_categoryTabs.value(qsizetype(category));
}

void EmojiStickerPickerView::selectCategory(EmojiStickerCategory category)
{
    m_selectedCategory = category;
    // Tests for empty text rather than isSearching, so that a field holding only blanks is cleared
    // too. Setting the category first means the refresh started by clear already sees it.
    if (m_searchField->text().isEmpty())
        refreshContent();
    else
        m_searchField->clear(); // refreshes through textChanged
}

void EmojiStickerPickerView::pick(const QString &emoji)
{
    m_searchField->clearFocus();
    m_selectedEmoji = emoji;
    // Moves the mark within the list on show; the selected category and the search text stay as
    // they are.
    m_grid->setCurrentEmoji(emoji);
    // Called last, when the view already reflects the pick, because the handler may do anything,
    // even close the picker.
    if (m_onPick)
        m_onPick(emoji);
}

void EmojiStickerPickerView::refreshContent()
{
    const bool searching = isSearching();
    // Runs before the early return below, so the tabs are right even when the list stays the same.
    // While searching, no tab is checked.
    for (const EmojiStickerCategory category : Enums::allCases<EmojiStickerCategory>())
        categoryTab(category)->setChecked(!searching && category == m_selectedCategory);

    const QString identity = scrollIdentity();
    // Stores the new identity as it compares, so a repeated refresh for the same list stops here
    // and keeps the grid's scroll position.
    if (!assignIfChanged(m_shownIdentity, identity))
        return;
    const QList<EmojiStickerItem> items = displayedItems();
    m_grid->setItems(items);
    // A new list starts at its top instead of at the old list's offset.
    m_gridScrollArea->verticalScrollBar()->setValue(0);
    m_contentPages->setCurrentWidget(items.isEmpty() ? m_emptyState
                                                     : static_cast<QWidget *>(m_gridScrollArea));
}

QPainterPath EmojiStickerPickerView::paintedOutline() const
{
    // Covers the full rectangle, unlike the path in paintEvent, so the outline takes in the whole
    // border stroke.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 12, 12);
    return shape;
}

void EmojiStickerPickerView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Inset by half a unit because the 1-wide stroke is centred on the path; on the bare edge, its
    // outer half would be cut off.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(shape, ColorMixing::withAlpha(palette().color(QPalette::Window), 0.97));
    painter.strokePath(
        shape, QPen(ColorMixing::withAlpha(palette().color(QPalette::WindowText), 0.18), 1));
}

void EmojiStickerPickerView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Once the window is up, so the focus lands in it.
    QMetaObject::invokeMethod(
        this, [this] { m_searchField->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}
