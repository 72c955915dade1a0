/*
 * Draws one keyword's shelf and pages through its notes. The header is made once, while a change
 * of the visible limit runs through fillTiles(), which discards the old tiles, makes new ones from
 * m_shelf and then emits paged() so that a listener can measure the shelf again. Clicks and menu
 * choices end in the callbacks of m_actions, and nothing here changes the shelf's own notes or
 * selection. The header has to exist before the first fill, because filling also shows or hides
 * the Show Less button.
 */
#include "capture/keywords/KeywordShelfView.h"

#include "capture/keywords/KeywordColors.h"
#include "capture/keywords/KeywordNoteSquircle.h"
#include "capture/keywords/KeywordPopoverControls.h"
#include "capture/keywords/KeywordShelfFlow.h"
#include "model/keywords/KeywordNoteCount.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

namespace {

constexpr double tileSpacing = 16;

// The keyword's term in an accent capsule, stronger while the keyword is selected.
class TermCapsule final : public QAbstractButton
{
public:
    // The selection is fixed at construction: painting reads m_selected, while the checked state
    // tells assistive tools the same. Showing another selection takes a new capsule.
    TermCapsule(const QString &term, bool selected, QWidget *parent)
        : QAbstractButton(parent), m_selected(selected)
    {
        setObjectName(QStringLiteral("keywordShelfTerm"));
        setText(term);
        setToolTip(term);
        setAccessibleName(term);
        setAccessibleDescription(tr("Show this keyword's details"));
        setFont(Fonts::system(14, QFont::Medium));
        setCursor(Qt::PointingHandCursor);
        setCheckable(true);
        setChecked(selected);
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

    // The 20 and 8 are twice the insets of 10 and 4 that paintEvent() leaves round the label, so a
    // capsule of this size shows its whole term. Rounding up keeps the last fraction of a pixel:
    // an advance of 50.3 gives 71, not 70.
    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(font());
        return {int(std::ceil(metrics.horizontalAdvance(text()) + 20)),
                int(std::ceil(metrics.height() + 8))};
    }
    // With the Maximum size policy this lets a narrow header squeeze a long term down to 24
    // pixels, eliding its text, while the height stays the same.
    QSize minimumSizeHint() const override { return {24, sizeHint().height()}; }

protected:
    // The press selects; the selection comes back through the host, not through a toggle.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = KeywordColors::accent();
        // Half of the 0.8 pen width comes off each side, so the outline is not cut at the widget's
        // edge.
        const QRectF bounds = QRectF(rect()).adjusted(0.4, 0.4, -0.4, -0.4);
        QPainterPath capsule;
        capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
        painter.fillPath(capsule, ColorMixing::withOpacity(accent, m_selected ? 0.25 : 0.12));
        painter.setPen(QPen(ColorMixing::withOpacity(accent, m_selected ? 0.8 : 0.4), 0.8));
        painter.drawPath(capsule);
        painter.setPen(KeywordColors::primary(palette()));
        const QRectF label = QRectF(rect()).adjusted(10, 4, -10, -4);
        painter.drawText(label, Qt::AlignCenter | Qt::TextSingleLine,
                         QFontMetricsF(font()).elidedText(text(), Qt::ElideRight, label.width()));
    }

private:
    bool m_selected;
};

QString countText(qsizetype count)
{
    // Zero takes the plural form too: "0 notes".
    return count == 1 ? KeywordShelfView::tr("1 note") : KeywordShelfView::tr("%1 notes").arg(count);
}

} // namespace

KeywordShelfView::KeywordShelfView(KeywordShelves::Shelf shelf, KeywordShelfActions actions,
                                   qsizetype visibleLimit, QWidget *parent)
    : QWidget(parent), m_shelf(std::move(shelf)), m_actions(std::move(actions)),
      m_visibleLimit(visibleLimit)
{
    setObjectName(QStringLiteral("keywordShelf"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    column->addWidget(makeHeader());
    m_tiles = new QWidget(this);
    // The flow lays out m_tiles, so new tiles must be children of that widget and not of the
    // shelf.
    m_flow = new KeywordShelfFlow(tileSpacing, tileSpacing, m_tiles);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The tiles wrap, so their height depends on the column's width. Without this flag the
    // widget's policy would not tell that to the layout above it.
    policy.setHeightForWidth(true);
    m_tiles->setSizePolicy(policy);
    column->addWidget(m_tiles);
    // The shelf may be given more height than it needs, as when a neighbour in its row is taller.
    // The stretch takes the surplus and keeps the tiles right under the header.
    column->addStretch(1);
    fillTiles();
}

QWidget *KeywordShelfView::makeHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_term = new TermCapsule(m_shelf.keyword.term, m_shelf.isSelected, header);
    connect(m_term, &QAbstractButton::clicked, this, [this] {
        // Calling an empty std::function throws, so an action the host left unset is skipped, here
        // and in the other handlers.
        if (m_actions.selectKeyword)
            m_actions.selectKeyword(m_shelf.keyword.id);
    });
    row->addWidget(m_term, 0, Qt::AlignVCenter);
    QLabel *count = keywordLabel(countText(keywordNoteCount(m_shelf.keyword)), Fonts::system(11.5),
                                 &KeywordColors::secondary, header);
    count->setObjectName(QStringLiteral("keywordShelfCount"));
    row->addWidget(count, 0, Qt::AlignVCenter);
    auto *rule = new KeywordRoundedBox(
        0,
        [](const QPalette &palette) {
            return KeywordColors::isDark(palette) ? QColor::fromRgbF(1, 1, 1, 0.09f)
                                                  : QColor::fromRgbF(0, 0, 0, 0.1f);
        },
        header);
    rule->setFixedHeight(1);
    rule->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The only stretch in the row: the rule fills what the term, count and button leave, which
    // pushes Show Less to the far edge.
    row->addWidget(rule, 1, Qt::AlignVCenter);
    auto *less = new QPushButton(tr("Show Less"), header);
    less->setObjectName(QStringLiteral("keywordShelfShowLess"));
    less->setFlat(true);
    less->setFont(Fonts::system(11.5));
    less->setCursor(Qt::PointingHandCursor);
    connect(less, &QAbstractButton::clicked, this,
            [this] { setVisibleLimit(KeywordShelves::initialLimit); });
    // fillTiles() decides whether the button shows, so its visibility is not set here.
    m_showLess = less;
    row->addWidget(less, 0, Qt::AlignVCenter);
    return header;
}

void KeywordShelfView::setVisibleLimit(qsizetype limit)
{
    m_visibleLimit = limit;
    fillTiles();
}

void KeywordShelfView::fillTiles()
{
    // The tile pressed for the next page is among them: it goes once its click is over.
    while (QLayoutItem *item = m_flow->takeAt(0)) {
        // takeAt() hands over the layout item but not the widget, which still belongs to m_tiles
        // and is deleted separately. It is hidden first because deleteLater() waits for the event
        // loop, and until then the old tile would stay on screen among the new ones.
        if (QWidget *tile = item->widget()) {
            tile->hide();
            tile->deleteLater();
        }
        delete item;
    }
    const qsizetype count = m_shelf.notes.size();
    // A limit above the number of notes shows them all: with 5 notes and a limit of 12, 5 tiles
    // are made.
    const qsizetype shown = std::min(m_visibleLimit, count);
    for (qsizetype i = 0; i < shown; ++i) {
        const KeywordIndex::NoteSummary &note = m_shelf.notes[i];
        auto *tile = new KeywordNoteSquircle(
            note, m_shelf.keyword.anchorNoteIDs.contains(note.id), m_tiles);
        // The handlers keep their own copy of the identifier, so they do not depend on the
        // reference into m_shelf.notes.
        const QUuid id = note.id;
        connect(tile, &QAbstractButton::clicked, this, [this, id] {
            if (m_actions.openNote)
                m_actions.openNote(id);
        });
        tile->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tile, &QWidget::customContextMenuRequested, this,
                [this, tile, id](const QPoint &position) { showMenu(*tile, id, position); });
        m_flow->addWidget(tile);
    }
    // The size of the next page is worked out once and used for both the tile and its click, so
    // the limit grows by just what the tile was given. With a limit of 10 and a page of 5, the
    // click fills again at 15.
    if (const qsizetype page = KeywordShelves::nextPage(count, m_visibleLimit); page > 0) {
        auto *more = new KeywordMoreNotesTile(page, m_tiles);
        connect(more, &QAbstractButton::clicked, this,
                [this, page] { setVisibleLimit(m_visibleLimit + page); });
        m_flow->addWidget(more);
    }
    m_showLess->setVisible(KeywordShelves::showsLess(count, m_visibleLimit));
    // updateGeometry() reaches only a parent layout. A host that places shelves by hand relies on
    // paged(), which therefore comes last, when the new tiles are in the flow.
    updateGeometry();
    Q_EMIT paged();
}

// Read from the flow each time, so the pointers hold only until the next fill, which discards
// these tiles.
QList<QAbstractButton *> KeywordShelfView::tiles() const
{
    QList<QAbstractButton *> tiles;
    for (int i = 0; i < m_flow->count(); ++i) {
        if (auto *tile = qobject_cast<QAbstractButton *>(m_flow->itemAt(i)->widget()))
            tiles.append(tile);
    }
    return tiles;
}

QAbstractButton *KeywordShelfView::moreTile() const
{
    // fillTiles() adds the more-notes tile after the notes, so only the last tile needs checking.
    // When that one is a note's tile, the cast gives null.
    const QList<QAbstractButton *> shown = tiles();
    return shown.isEmpty() ? nullptr : dynamic_cast<KeywordMoreNotesTile *>(shown.last());
}

void KeywordShelfView::showMenu(QAbstractButton &tile, const QUuid &noteID,
                                const QPoint &position)
{
    const KeywordIndex::Keyword &keyword = m_shelf.keyword;
    const qsizetype total = keywordNoteCount(keyword);
    // popup() returns at once, so the menu has to outlive this call. It deletes itself on closing,
    // and as the tile's child it also goes if the tile is deleted first.
    auto *menu = new QMenu(&tile);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Open Note"), this, [this, noteID] {
        if (m_actions.openNote)
            m_actions.openNote(noteID);
    });
    QAction *all = menu->addAction(tr("Open All (%1)").arg(total), this, [this] {
        if (m_actions.openNotes)
            m_actions.openNotes(m_shelf.keyword.anchorNoteIDs + m_shelf.keyword.mentionNoteIDs);
    });
    // With a single note, Open All would do no more than Open Note.
    all->setEnabled(total >= 2);
    menu->addSeparator();
    menu->addAction(tr("Show in Graph"), this, [this] {
        if (m_actions.showInWeb)
            m_actions.showInWeb(m_shelf.keyword.id);
    });
    // The position comes in the tile's own coordinates, while popup() expects global ones.
    menu->popup(tile.mapToGlobal(position));
}
