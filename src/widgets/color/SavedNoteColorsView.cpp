/*
 * Lays saved colours out in a scrolling grid and switches to a placeholder page when the list is
 * empty. setColors() cleans the list and calls rebuild() only if the result differs from m_shown;
 * rebuild() replaces the swatches, picks the page and ends in markSelection(). setSelectedHex()
 * calls markSelection() alone. Clicks come back from the swatches as signals that are passed on
 * with the colour's hex, and the view changes its own list only when the host calls setColors()
 * again.
 */
#include "widgets/color/SavedNoteColorsView.h"

#include "model/appearance/ColorMath.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/color/SavedNoteColorSwatch.h"
#include "widgets/glyphs/SymbolGlyphs.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr QSize savedColorsViewSize(268, 246);
constexpr int savedColorsRowSpacing = 10;

// The palette symbol over "No Saved Colors", read as one element.
class SavedColorsPlaceholder : public QWidget
{
public:
    explicit SavedColorsPlaceholder(QWidget *parent) : QWidget(parent)
    {
        setAccessibleName(SavedNoteColorsView::tr("No Saved Colors"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QFont font = Fonts::system(12, QFont::Medium);
        const QFontMetricsF metrics(font);
        constexpr double symbolSide = 25;
        constexpr double spacing = 8;
        // Symbol, gap and text are centred as one block: with a text height of 15 the total is 48,
        // so in a height of 246 the symbol starts at 99 and the text at 132.
        const double total = symbolSide + spacing + metrics.height();
        const double top = (height() - total) / 2;
        QColor tertiary = palette().color(QPalette::WindowText);
        tertiary.setAlphaF(0.3);
        SymbolGlyphs::drawPalette(
            painter, QRectF((width() - symbolSide) / 2, top, symbolSide, symbolSide), tertiary);
        QColor secondary = palette().color(QPalette::WindowText);
        secondary.setAlphaF(0.55);
        painter.setPen(secondary);
        painter.setFont(font);
        // The accessible name is also the text drawn, so changing one changes the other.
        painter.drawText(QRectF(0, top + symbolSide + spacing, width(), metrics.height()),
                         Qt::AlignCenter, accessibleName());
    }
};

} // namespace

SavedNoteColorsView::SavedNoteColorsView(SavedColorGridColumns columns, QWidget *parent)
    : QWidget(parent), m_columns(columns), m_pages(new QStackedLayout(this)),
      m_placeholder(new SavedColorsPlaceholder(this)), m_gridPage(new QWidget),
      m_grid(new QGridLayout(m_gridPage))
{
    setFixedSize(savedColorsViewSize);
    // Each swatch keeps room above and to the right for its badge; the spacing and insets
    // give that room back so the swatches sit where the grid puts them.
    const int overhang = SavedNoteColorSwatch::badgeOverhang;
    // With an overhang of 3 the top margin becomes 9 and the right one 11. The default column
    // spacing of 8 becomes 5, and the 3 points each swatch leaves free on its right bring the
    // visible gap back to 8.
    m_grid->setContentsMargins(14, 12 - overhang, 14 - overhang, 12);
    m_grid->setHorizontalSpacing(columns.spacing - overhang);
    m_grid->setVerticalSpacing(savedColorsRowSpacing - overhang);
    m_grid->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // m_gridPage was created without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(m_gridPage);
    // The order fixes the page numbers rebuild() uses: 0 is the placeholder, 1 the grid. The first
    // page added becomes current, so the view shows the placeholder before any colours are set.
    m_pages->addWidget(m_placeholder);
    m_pages->addWidget(scroll);
}

void SavedNoteColorsView::setColors(const QStringList &colors)
{
    // Cleaned before the comparison, so a list that comes out the same keeps its swatches.
    const QStringList shown = AppPreferences::sanitizedSavedNoteColorHexes(colors);
    if (assignIfChanged(m_shown, shown))
        rebuild();
}

void SavedNoteColorsView::setSelectedHex(const std::optional<QString> &hex)
{
    // Kept even if no swatch matches, because rebuild() applies it again to the swatches it
    // creates.
    m_selected = hex;
    markSelection();
}

bool SavedNoteColorsView::showsPlaceholder() const
{
    return m_pages->currentWidget() == m_placeholder;
}

void SavedNoteColorsView::rebuild()
{
    // A swatch may be the one whose click led here: it goes once the click is over.
    for (SavedNoteColorSwatch *swatch : std::as_const(m_swatches)) {
        m_grid->removeWidget(swatch);
        // Deletion waits for the event loop, so the old swatch is hidden now to keep it from
        // showing among the new ones.
        swatch->hide();
        swatch->deleteLater();
    }
    m_swatches.clear();
    const int overhang = SavedNoteColorSwatch::badgeOverhang;
    for (qsizetype i = 0; i < m_shown.size(); ++i) {
        const QString hex = m_shown.at(i);
        auto *swatch = new SavedNoteColorSwatch(hex, m_gridPage);
        // The limits describe the visible swatch, so the badge's room is added: 34 to 40 becomes
        // 37 to 43.
        swatch->setMinimumWidth(m_columns.minimumWidth + overhang);
        swatch->setMaximumWidth(m_columns.maximumWidth + overhang);
        // The hex is captured by value, so it stays valid when the host answers the signal with a
        // new list and m_shown is replaced.
        connect(swatch, &SavedNoteColorSwatch::selectRequested, this,
                [this, hex] { Q_EMIT selectRequested(hex); });
        connect(swatch, &SavedNoteColorSwatch::removeRequested, this,
                [this, hex] { Q_EMIT removeRequested(hex); });
        // Fills row by row: with 5 columns, index 7 lands in row 1, column 2. The column count
        // must not be 0.
        m_grid->addWidget(swatch, int(i / m_columns.count), int(i % m_columns.count));
        m_swatches.append(swatch);
    }
    m_pages->setCurrentIndex(m_swatches.isEmpty() ? 0 : 1);
    markSelection();
}

void SavedNoteColorsView::markSelection()
{
    // The host's hex is brought to canonical form before it is compared with the cleaned-up ones.
    // An empty optional equals no swatch, so all of them are deselected.
    const std::optional<QString> selected =
        m_selected ? ColorMath::canonicalHex(*m_selected) : std::nullopt;
    for (SavedNoteColorSwatch *swatch : std::as_const(m_swatches))
        swatch->setSelected(selected == swatch->hex());
}
