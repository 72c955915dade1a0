/*
 * Lists the themes the user has not hidden and turns clicks into note colours and hide requests
 * into preferences. refresh() is the one place where the store reaches the widgets: it rebuilds
 * the rows if the list of themes changed, then sets check marks, darkness and the restore button.
 * Hiding and restoring only write preferences, so their effect shows at the next refresh().
 * Scrolling runs beside this: each movement of the bar suppresses the rows' hover until a
 * scheduled check finds the list still, which also logs the rows in view.
 */
#include "popover/colour/ThemeListPanel.h"

#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/color/ThemePickerRow.h"
#include "popover/surfaces/PopoverSurfaces.h"
#include "store/NoteStore.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "windows/services/NotePopoverHost.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int listHeight = 246;

QStringList hiddenIds(const AppPreferences &preferences)
{
    return {preferences.hiddenThemes.begin(), preferences.hiddenThemes.end()};
}

} // namespace

ThemeListPanel::ThemeListPanel(NotePopoverHost &host, const QUuid &noteID, QWidget *parent)
    : QWidget(parent), m_host(host), m_noteID(noteID), m_scroll(new QScrollArea(this)),
      m_rowColumn(nullptr), m_divider(new QFrame(this)), m_restore(new QPushButton(this))
{
    setFixedHeight(listHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *list = new QWidget;
    m_rowColumn = new QVBoxLayout(list);
    m_rowColumn->setContentsMargins(0, 6, 12, 6);
    m_rowColumn->setSpacing(4);
    // The stretch stays the last item and holds a short list at the top; rebuildRows() relies on
    // it being there.
    m_rowColumn->addStretch();
    m_scroll->setWidget(list);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeping the bar on leaves the rows the same width whether or not the list overflows.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ThemeListPanel::scrollActivity);
    column->addWidget(m_scroll, 1);

    auto *divider = static_cast<QFrame *>(m_divider);
    divider->setFrameShape(QFrame::HLine);
    auto *dividerOpacity = new QGraphicsOpacityEffect(divider);
    dividerOpacity->setOpacity(0.25);
    divider->setGraphicsEffect(dividerOpacity);
    column->addWidget(m_divider);

    m_restore->setFlat(true);
    m_restore->setText(tr("Reset themes"));
    m_restore->setToolTip(tr("Restore every theme to the picker"));
    m_restore->setFont(Fonts::system(11, QFont::Medium));
    m_restore->setContentsMargins(0, 7, 0, 7);
    m_restore->setMinimumHeight(30);
    connect(m_restore, &QPushButton::clicked, this, &ThemeListPanel::restoreThemes);
    column->addWidget(m_restore);
    refresh();
}

void ThemeListPanel::refresh()
{
    NoteStore &store = m_host.store();
    const AppPreferences &preferences = store.preferences();
    const QList<StickyColor> themes = StickyPalette::pickerThemes(hiddenIds(preferences));
    QList<StickyColor> shown;
    for (const ThemePickerRow *row : std::as_const(m_rows))
        shown.append(row->theme());
    // The comparison covers order as well as content. When only the note's colour changed, the
    // rows stay and are updated in place.
    if (shown != themes)
        rebuildRows(themes);

    // A custom colour shows no check mark anywhere.
    const std::optional<NoteRecord> note = store.noteByID(m_noteID);
    const bool dark = PopoverSurfaces::isDark(palette());
    for (ThemePickerRow *row : std::as_const(m_rows)) {
        // A note that is gone selects no row. The custom colour is tested first because the note
        // still has a theme value in color beside it, which would otherwise be checked.
        row->setSelected(note && !note->customColorHex && note->color == row->theme());
        row->setDark(dark);
    }
    m_restore->setIcon(
        SymbolRegistry::icon(u"arrow.counterclockwise", PopoverSurfaces::mutedInk(dark), 10));
    const bool anyHidden = !preferences.hiddenThemes.isEmpty();
    m_divider->setVisible(anyHidden);
    m_restore->setVisible(anyHidden);
}

void ThemeListPanel::rebuildRows(const QList<StickyColor> &themes)
{
    // The old rows are deleted at once, which also takes them out of the layout, so only the
    // stretch is left when the new ones go in.
    qDeleteAll(m_rows);
    m_rows.clear();
    for (const StickyColor theme : themes) {
        auto *row = new ThemePickerRow(theme);
        // Rows can be rebuilt while the list scrolls, so a new one takes over the current state
        // instead of showing hover until the next change.
        row->setSuppressHover(m_scrolling);
        connect(row, &QAbstractButton::clicked, this,
                [this, theme] { m_host.setNoteColor(m_noteID, theme); });
        connect(row, &ThemePickerRow::hideRequested, this, &ThemeListPanel::hideTheme);
        // The last index is the stretch's. With the stretch alone the count is 1 and the first row
        // goes in at 0; the next goes in at 1, so the rows keep the order of the themes.
        m_rowColumn->insertWidget(m_rowColumn->count() - 1, row);
        m_rows.append(row);
    }
}

void ThemeListPanel::hideTheme(StickyColor theme)
{
    NoteStore &store = m_host.store();
    // A copy is edited and handed back whole, so the other preferences go back unchanged.
    AppPreferences preferences = store.preferences();
    if (preferences.hiddenThemes.contains(StickyPalette::id(theme)))
        return;
    preferences.hiddenThemes.insert(StickyPalette::id(theme));
    store.setPreferences(std::move(preferences));
}

void ThemeListPanel::restoreThemes()
{
    NoteStore &store = m_host.store();
    AppPreferences preferences = store.preferences();
    preferences.hiddenThemes.clear();
    store.setPreferences(std::move(preferences));
}

void ThemeListPanel::scrollActivity()
{
    setScrolling(true);
    // Each movement takes a new token, and only the work holding the latest one may end the
    // scrolling. If movements 5 and 6 come 0.1 s apart, the work of 5 would find 6 and do nothing,
    // and the work of 6 ends it 0.2 s after the last movement.
    const int token = ++m_settleToken;
    m_settle = m_host.scheduler().schedule(Clock::seconds(scrollSettleSeconds), this,
                                           [this, token] {
                                               if (token == m_settleToken)
                                                   setScrolling(false);
                                           });
}

void ThemeListPanel::setScrolling(bool scrolling)
{
    m_scrolling = scrolling;
    for (ThemePickerRow *row : std::as_const(m_rows))
        row->setSuppressHover(scrolling);
    // The rows have new places once the list is still, so they are logged again.
    if (!scrolling)
        logRowsLater();
}

void ThemeListPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    logRowsLater();
}

void ThemeListPanel::logRowsLater()
{
    // On the next turn, once the popover stands where it opened.
    QTimer::singleShot(0, this, [shown = QPointer(this)] {
        // The panel may have been hidden between the request and this turn; its rows then have no
        // place worth logging.
        if (!shown || !shown->isVisible())
            return;
        QWidget *window = shown->window();
        for (const ThemePickerRow *row : std::as_const(shown->m_rows)) {
            // The visible region is clipped by the viewport, so a row scrolled out gives an empty
            // rectangle and is skipped. A 30-high row with its top 10 cut off gives y 10 and
            // height 20, and that corner is then mapped to the window.
            const QRect inView = row->visibleRegion().boundingRect();
            if (!inView.isEmpty())
                RowPlaceLog::log(QStringLiteral("picker"), window->winId(),
                                 StickyPalette::displayName(row->theme()),
                                 QRect(row->mapTo(window, inView.topLeft()), inView.size()));
        }
    });
}
