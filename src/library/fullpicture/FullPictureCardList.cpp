/*
 * Shows the filtered notes as rows of titles, each row carrying its note's id as item data. A
 * change of the current row writes that id to the state as the centred note, while a click or
 * Return hands it to the owner's onSelect. Presses that reach the widget itself drive the panel
 * drag. The list stays empty until showCards is called, which must be called again whenever the
 * filtered notes change.
 */
#include "library/fullpicture/FullPictureCardList.h"

#include "library/fullpicture/FanPanelDrag.h"
#include "library/fullpicture/FullPictureState.h"
#include "model/previews/FullPictureCardRules.h"
#include "platform/input/HapticFeedback.h"
#include "windows/services/FullPictureOverview.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// Room around the list where a press drags the panel.
constexpr int cardListMargin = 56;

QUuid cardListNoteID(const QListWidgetItem &item)
{
    return item.data(Qt::UserRole).toUuid();
}

} // namespace

// Keeps references to the state and the callbacks, so both must outlive this widget. It also
// installs a layout on the panel, which must not have one already.
FullPictureCardList::FullPictureCardList(FullPictureState &state,
                                         const FullPictureOverviewCallbacks &callbacks,
                                         GlobalPointer &pointer, QWidget *panel)
    : QWidget(panel), m_state(state), m_callbacks(callbacks), m_list(new QListWidget(this)),
      m_drag(std::make_unique<FanPanelDrag>(state, m_pointerInteraction, pointer,
                                            HapticFeedback::shared()))
{
    setObjectName(QStringLiteral("full-picture-content"));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(cardListMargin, cardListMargin, cardListMargin, cardListMargin);
    layout->addWidget(m_list);
    m_list->setObjectName(QStringLiteral("full-picture-list"));
    // Key presses go to the list, which holds the focus, so Return has to be caught on its way
    // there.
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem *item) { choose(item); });
    connect(m_list, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem *current) {
        m_state.centeredFanNoteID =
            current ? std::optional(cardListNoteID(*current)) : std::nullopt;
    });
    setFocusProxy(m_list);
}

FullPictureCardList::~FullPictureCardList() = default;

void FullPictureCardList::showCards(const std::optional<QUuid> &focusNoteID)
{
    // Read before clear(), which deletes the items; only the id is carried over.
    const QListWidgetItem *current = m_list->currentItem();
    const std::optional<QUuid> keep =
        focusNoteID ? focusNoteID
                    : (current ? std::optional(cardListNoteID(*current)) : std::nullopt);
    // Selecting a row during the rebuild would otherwise fire currentItemChanged and write the
    // state midway.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const NotePreview &note : m_state.filteredNotes()) {
        auto *item = new QListWidgetItem(FullPictureCardRules::displayTitle(note.title), m_list);
        item->setData(Qt::UserRole, note.id);
        // With nothing to keep, the empty optional equals no id and no row matches.
        if (note.id == keep)
            m_list->setCurrentItem(item);
    }
    // Also the fallback when the note to keep is filtered out: a focusNoteID that is not listed
    // leads to the first row, not back to the previous one.
    if (!m_list->currentItem() && m_list->count() > 0)
        m_list->setCurrentRow(0);
    const QListWidgetItem *shown = m_list->currentItem();
    // The blocked signals left the state untouched, so it is written here; an empty list clears
    // it.
    m_state.centeredFanNoteID = shown ? std::optional(cardListNoteID(*shown)) : std::nullopt;
}

void FullPictureCardList::choose(const QListWidgetItem *item)
{
    if (item && m_callbacks.onSelect)
        m_callbacks.onSelect(cardListNoteID(*item));
}

bool FullPictureCardList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Enter is the keypad's key. Returning true keeps the list from handling the press as
        // well, even when there is no current row to choose.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose(m_list->currentItem());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FullPictureCardList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().window());
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 18, 18);
}

void FullPictureCardList::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressGlobal = event->globalPosition();
    QWidget::mousePressEvent(event);
}

void FullPictureCardList::mouseMoveEvent(QMouseEvent *event)
{
    // Passes the whole distance since the press, not the last step: pressed at (100, 100) and now
    // at (130, 90) gives (30, -10).
    if (m_pressGlobal && (event->buttons() & Qt::LeftButton))
        m_drag->change(event->globalPosition() - *m_pressGlobal, false);
    QWidget::mouseMoveEvent(event);
}

void FullPictureCardList::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left release that follows a recorded press ends the drag; the press is forgotten
    // first, so later moves change nothing.
    if (m_pressGlobal && event->button() == Qt::LeftButton) {
        m_pressGlobal.reset();
        m_drag->end();
    }
    QWidget::mouseReleaseEvent(event);
}
