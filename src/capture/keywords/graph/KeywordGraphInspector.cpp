/*
 * Shows one keyword under a fixed header. The constructor makes the header, the menu and an empty
 * scroll area; setInputs() then stores the keyword and index and, when something shown has
 * changed, has rebuild() replace the whole scrolled content. The section builders read those
 * stored members, so they must be set first. Clicks change nothing here but go out through the
 * callbacks in m_actions, while the row under the pointer is kept in m_hovered and passed on to
 * the rows by setHovered().
 */
#include "capture/keywords/graph/KeywordGraphInspector.h"

#include "capture/keywords/KeywordChipFlow.h"
#include "capture/keywords/KeywordColors.h"
#include "capture/keywords/KeywordPopoverControls.h"
#include "capture/keywords/graph/KeywordGraphNoteRow.h"
#include "model/values/Logging.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

namespace {

constexpr int inspectorHeaderHeight = 48;
constexpr int inspectorMargin = 24;

// Deeper in the light appearance, where the library's own accent reads too pale as text.
QColor accentText(const QPalette &palette)
{
    return KeywordColors::isDark(palette) ? KeywordColors::accent() : QColor(0x28, 0x79, 0x75);
}

QLabel *sectionTitle(const QString &text, QWidget *parent)
{
    return keywordLabel(text, Fonts::system(12, QFont::DemiBold), KeywordColors::secondary, parent);
}

// A label the user can select text in. The transparency attribute is switched off because a widget
// that has it gets no mouse events, and the selection would never start.
QLabel *wrappingText(const QString &text, const QFont &font, const KeywordPaint &color,
                     QWidget *parent)
{
    QLabel *label = keywordLabel(text, font, color, parent);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Installs the layout on `owner`, which must not have one yet: Qt refuses a second. The margins
// are zeroed so that nested columns do not add up their default insets.
QVBoxLayout *column(QWidget *owner, int spacing)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

// m_back and m_options have no default value in the class, so they must be assigned in this body
// before setInputs() or the place log uses them.
KeywordGraphInspector::KeywordGraphInspector(KeywordGraphInspectorActions actions, QWidget *parent)
    : QWidget(parent), m_actions(std::move(actions)), m_menu(new QMenu(this)),
      m_scroll(new QScrollArea(this))
{
    QVBoxLayout *whole = column(this, 0);
    auto *header = new QWidget(this);
    header->setFixedHeight(inspectorHeaderHeight);
    auto *headerRow = new QHBoxLayout(header);
    // The bottom pixel is left free for the hairline that paintEvent() draws there, and the
    // buttons are centred in the 47 pixels above it.
    headerRow->setContentsMargins(inspectorMargin, 0, inspectorMargin, 1);
    auto *back = new QToolButton(header);
    back->setAutoRaise(true);
    back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back->setFont(Fonts::system(12.5, QFont::Medium));
    QPalette secondary = back->palette();
    secondary.setColor(QPalette::ButtonText, KeywordColors::secondary(palette()));
    back->setPalette(secondary);
    // Each callback may be left empty; calling an empty std::function throws, hence the test
    // before this and the other calls.
    connect(back, &QToolButton::clicked, this, [this] {
        if (m_actions.back)
            m_actions.back();
    });
    m_back = back;
    headerRow->addWidget(back);
    headerRow->addStretch();

    auto *options = new QToolButton(header);
    options->setAutoRaise(true);
    options->setPopupMode(QToolButton::InstantPopup);
    options->setIcon(SymbolRegistry::icon(QStringLiteral("ellipsis"),
                                          KeywordColors::secondary(palette()), 16));
    options->setFixedSize(28, 28);
    options->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    options->setToolTip(tr("Keyword options"));
    options->setAccessibleName(tr("Keyword options"));
    options->setMenu(m_menu);
    // The menu is made once and outlives every rebuild, so its actions read m_keyword when
    // triggered instead of capturing a keyword now.
    m_menu->addAction(SymbolRegistry::icon(QStringLiteral("doc.on.doc"),
                                           KeywordColors::primary(palette()), 14),
                      tr("Copy"), this, [this] {
                          QClipboard *clipboard = QGuiApplication::clipboard();
                          clipboard->clear();
                          clipboard->setText(m_keyword.term);
                      });
    m_menu->addSeparator();
    // Removes nothing itself: the keyword is only handed on, and the question to the user is up to
    // the callback.
    m_menu->addAction(tr("Remove Keyword Everywhere…"), this, [this] {
        if (m_actions.confirmRemoval)
            m_actions.confirmRemoval(m_keyword);
    });
    RowPlaceLog::logWhenShown(*m_menu);
    m_options = options;
    headerRow->addWidget(options);
    whole->addWidget(header);

    m_scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport, so long texts wrap; with the horizontal bar
    // off there would be no way to reach text that ran past the edge.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->installEventFilter(this);
    // A scroll moves the rows under a still pointer: no row keeps a highlight it may not have.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { setHovered(std::nullopt); });
    whole->addWidget(m_scroll);
}

// Searches all of `index` before `full`, so a note in both takes its title from `index`. A note
// found with an empty title returns that empty title; the fallback is only for an id in neither.
QString KeywordGraphInspector::noteTitle(const QUuid &noteID, const KeywordIndex &index,
                                         const KeywordIndex &full)
{
    for (const KeywordIndex *source : {&index, &full})
        for (const KeywordIndex::NoteSummary &note : source->notes)
            if (note.id == noteID)
                return note.title;
    return tr("Untitled");
}

QString KeywordGraphInspector::countText(qsizetype notes)
{
    return notes == 1 ? tr("In 1 note") : tr("In %1 notes").arg(notes);
}

// Does nothing when all that is shown is unchanged, which spares the rebuild and keeps a text
// selection alive. `full` is neither stored nor compared: it matters only through the definition's
// title, so that title is compared instead.
void KeywordGraphInspector::setInputs(const KeywordIndex::Keyword &keyword,
                                      const KeywordIndex &index, const KeywordIndex &full,
                                      bool returnsToList)
{
    const QString definitionTitle = noteTitle(keyword.definitionNoteID, index, full);
    if (m_built && keyword == m_keyword && index == m_index && returnsToList == m_returnsToList &&
        definitionTitle == m_definitionTitle)
        return;
    // On the first call m_keyword is still a default value, so m_built keeps it from counting as a
    // previous keyword.
    const bool otherKeyword = m_built && keyword.id != m_keyword.id;
    m_keyword = keyword;
    m_index = index;
    m_returnsToList = returnsToList;
    m_definitionTitle = definitionTitle;
    m_built = true;
    // A refresh of the same keyword keeps the hovered note. Another keyword may list that note
    // too, and its row must not start out highlighted.
    if (otherKeyword)
        m_hovered.reset();
    m_back->setText(returnsToList ? tr("All keywords") : tr("Close"));
    // The constructor stored a QToolButton in m_back, so the cast holds.
    static_cast<QToolButton *>(m_back)->setIcon(SymbolRegistry::icon(
        returnsToList ? QStringLiteral("chevron.left") : QStringLiteral("xmark"),
        KeywordColors::secondary(palette()), 12));
    rebuild(definitionTitle);
}

// Notes that anchor the keyword come first, then those that mention it, joined as they are. The
// count, Open All and the rows all use this list and so agree: one anchor and two mentions give
// "In 3 notes", "Open All (3)" and three rows.
QList<QUuid> KeywordGraphInspector::noteList() const
{
    return m_keyword.anchorNoteIDs + m_keyword.mentionNoteIDs;
}

// Makes all content anew from the stored members. The optional parts are set to null first, since
// a section that is left out this time would otherwise leave its pointer aimed at a deleted
// widget.
void KeywordGraphInspector::rebuild(const QString &definitionTitle)
{
    // Read before the swap, because new content gives the bar a new range; the value is put back
    // afterwards, limited to the range the bar then has.
    const int scrolled = m_scroll->verticalScrollBar()->value();
    m_rows.clear();
    m_source = nullptr;
    m_openAll = nullptr;
    m_related = nullptr;
    // Made without a parent, as are the sections: addWidget() and setWidget() take them over.
    m_content = new QWidget;
    auto *sections = new QVBoxLayout(m_content);
    sections->setContentsMargins(inspectorMargin, 32, inspectorMargin, 32);
    sections->setSpacing(32);
    sections->addWidget(titleBlock());
    if (!m_keyword.definition.isEmpty())
        sections->addWidget(definitionSection(definitionTitle));
    sections->addWidget(notesSection());
    if (QWidget *related = relatedSection())
        sections->addWidget(related);
    sections->addStretch();
    // The old content goes with the swap; the pointer's row went with it.
    delete m_scroll->takeWidget();
    m_scroll->setWidget(m_content);
    m_scroll->verticalScrollBar()->setValue(scrolled);
    // The new rows have not been told of any hover yet, so the current state is applied to them.
    setHovered(m_hovered);
}

// The term with its note count, and the button that opens the definition. m_count and
// m_openDefinition are set on every rebuild, as this block is never left out.
QWidget *KeywordGraphInspector::titleBlock()
{
    auto *block = new QWidget;
    QVBoxLayout *lines = column(block, 20);
    auto *heading = new QWidget(block);
    QVBoxLayout *headingLines = column(heading, 8);
    headingLines->addWidget(
        wrappingText(m_keyword.term, Fonts::system(25, QFont::DemiBold), KeywordColors::primary, heading));
    m_count = keywordLabel(countText(noteList().size()), Fonts::system(12.5),
                           KeywordColors::secondary, heading);
    headingLines->addWidget(m_count);
    lines->addWidget(heading);

    const bool dark = KeywordColors::isDark(palette());
    auto *open = new KeywordBoxButton(
        8,
        [dark](const QPalette &) {
            return ColorMixing::withOpacity(KeywordColors::accent(), dark ? 0.16 : 0.09);
        },
        block);
    open->setCursor(Qt::PointingHandCursor);
    open->setMinimumHeight(36);
    open->setAccessibleName(tr("Open Definition"));
    auto *label = new QHBoxLayout(open);
    label->setContentsMargins(12, 0, 12, 0);
    label->setSpacing(8);
    QLabel *title =
        keywordLabel(tr("Open Definition"), Fonts::system(12.5, QFont::Medium), accentText, open);
    // On a button a label would take the button's text colour.
    title->setForegroundRole(QPalette::WindowText);
    label->addWidget(title);
    label->addStretch();
    label->addWidget(new KeywordSymbol(QStringLiteral("arrow.up.right"), 12, accentText, open));
    connect(open, &QAbstractButton::clicked, this, [this] {
        if (m_actions.openDefinition)
            m_actions.openDefinition(m_keyword);
    });
    m_openDefinition = open;
    lines->addWidget(open);
    return block;
}

QWidget *KeywordGraphInspector::definitionSection(const QString &definitionTitle)
{
    auto *section = new QWidget;
    QVBoxLayout *lines = column(section, 12);
    lines->addWidget(sectionTitle(tr("Definition"), section));
    auto *body = new QWidget(section);
    QVBoxLayout *bodyLines = column(body, 10);
    QLabel *definition =
        wrappingText(m_keyword.definition, Fonts::system(14), KeywordColors::primary, body);
    bodyLines->addWidget(definition);
    // Kept for definitionSource(), which reads the shown text back from the label.
    m_source = wrappingText(tr("From %1").arg(definitionTitle), Fonts::system(12),
                            KeywordColors::secondary, body);
    bodyLines->addWidget(m_source);
    lines->addWidget(body);
    return section;
}

// Lists one row for each entry of noteList(), in its order. Open All appears from two notes on,
// since for a single note it would do the same as its row.
QWidget *KeywordGraphInspector::notesSection()
{
    auto *section = new QWidget;
    QVBoxLayout *lines = column(section, 12);
    auto *headerRow = new QHBoxLayout;
    headerRow->setSpacing(8);
    headerRow->addWidget(sectionTitle(tr("Notes"), section));
    headerRow->addStretch();
    const QList<QUuid> notes = noteList();
    if (notes.size() >= 2) {
        auto *openAll = new QToolButton(section);
        openAll->setAutoRaise(true);
        openAll->setText(tr("Open All (%1)").arg(notes.size()));
        openAll->setFont(Fonts::system(11.5, QFont::Medium));
        QPalette accent = openAll->palette();
        accent.setColor(QPalette::ButtonText, accentText(palette()));
        openAll->setPalette(accent);
        // The list is captured by value. It cannot go stale, because a changed keyword rebuilds
        // this button as well.
        connect(openAll, &QToolButton::clicked, this, [this, notes] {
            if (m_actions.openNotes)
                m_actions.openNotes(notes);
        });
        m_openAll = openAll;
        headerRow->addWidget(openAll);
    }
    lines->addLayout(headerRow);

    // The first summary of a note wins.
    QHash<QUuid, const KeywordIndex::NoteSummary *> byID;
    // The map points into m_index.notes, so it is valid only while that list is untouched and is
    // dropped at the end of this method. std::as_const keeps the loop from detaching a shared
    // list.
    for (const KeywordIndex::NoteSummary &note : std::as_const(m_index.notes))
        if (!byID.contains(note.id))
            byID.insert(note.id, &note);
    auto *rows = new QVBoxLayout;
    rows->setSpacing(8);
    for (const QUuid &id : notes) {
        const KeywordIndex::NoteSummary *note = byID.value(id);
        // A note without a summary in the index still gets a row, titled "Untitled" and without a
        // swatch, so the rows match the count.
        KeywordGraphNoteRow::Look look{id, note ? note->title : tr("Untitled"), std::nullopt,
                                       m_keyword.anchorNoteIDs.contains(id)};
        if (note && note->colorHex)
            look.swatch = KeywordColors::fromHex(*note->colorHex);
        auto *row = new KeywordGraphNoteRow(
            look,
            [this](const QUuid &noteID, bool inside) {
                // When the pointer goes from row A to row B, B may report the entry before A
                // reports the exit. A then finds B in m_hovered and leaves it alone; clearing
                // without the test would take the highlight off B.
                if (inside)
                    setHovered(noteID);
                else if (m_hovered == noteID)
                    setHovered(std::nullopt);
            },
            section);
        connect(row, &QAbstractButton::clicked, this, [this, id] {
            if (m_actions.openNote)
                m_actions.openNote(id);
        });
        rows->addWidget(row);
        m_rows.append(row);
    }
    lines->addLayout(rows);
    return section;
}

// Returns null when nothing is related, and rebuild() then adds no section; m_related stays null,
// so relatedChips() gives an empty list.
QWidget *KeywordGraphInspector::relatedSection()
{
    QList<KeywordIndex::Keyword> related;
    for (const KeywordIndex::RelatedKeyword &found : m_index.related(m_keyword.id, true))
        related.append(found.keyword);
    if (related.isEmpty())
        return nullptr;
    auto *section = new QWidget;
    QVBoxLayout *lines = column(section, 12);
    lines->addWidget(sectionTitle(tr("Related"), section));
    m_related = new KeywordChipFlow(
        related,
        [this](const KeywordIndex::Keyword &keyword) {
            if (m_actions.selectKeyword)
                m_actions.selectKeyword(keyword.id);
        },
        section);
    lines->addWidget(m_related);
    return section;
}

// Visits every row, so setting one highlight also clears the one before. An empty `noteID` equals
// no row's id and therefore clears them all.
void KeywordGraphInspector::setHovered(const std::optional<QUuid> &noteID)
{
    m_hovered = noteID;
    for (KeywordGraphNoteRow *row : std::as_const(m_rows))
        row->setHighlighted(noteID == row->look().noteID);
}

// Empty until the first setInputs(), as the count label is made with the content.
QString KeywordGraphInspector::shownCount() const
{
    return m_count ? m_count->text() : QString();
}

std::optional<QString> KeywordGraphInspector::definitionSource() const
{
    if (!m_source)
        return std::nullopt;
    return m_source->text();
}

QAbstractButton *KeywordGraphInspector::openAllButton() const
{
    return m_openAll;
}

QList<QAbstractButton *> KeywordGraphInspector::relatedChips() const
{
    // Only relatedSection() gives m_related a value, and that is a KeywordChipFlow, so the cast
    // holds.
    return m_related ? static_cast<KeywordChipFlow *>(m_related)->chips()
                     : QList<QAbstractButton *>{};
}

bool KeywordGraphInspector::eventFilter(QObject *watched, QEvent *event)
{
    // Clears the highlight when the pointer leaves the list altogether. The event is only observed
    // here and still reaches the viewport.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Leave)
        setHovered(std::nullopt);
    return QWidget::eventFilter(watched, event);
}

void KeywordGraphInspector::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    logPlaceLater();
}

void KeywordGraphInspector::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    logPlaceLater();
}

void KeywordGraphInspector::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    logPlaceLater();
}

// Gathers a burst of layout events into one log entry: a show, a resize and a move in a row start
// a single timer, because the first sets m_placeLogPending and the others find it set. The log
// category is tested first on purpose. With logging off the flag must stay false, since only the
// timer resets it.
void KeywordGraphInspector::logPlaceLater()
{
    if (!lcWindows().isInfoEnabled() || std::exchange(m_placeLogPending, true))
        return;
    // The zero timer waits for control to return to the event loop, past the event being handled.
    // With `this` as its context it is dropped if the inspector is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_placeLogPending = false;
        // The inspector may have been hidden since the timer was set, and then no place is logged.
        // The flag is already cleared by now, so the next show logs again.
        if (isVisible())
            RowPlaceLog::log(QStringLiteral("library"), window()->winId(), tr("Keyword options"),
                             QRect(m_options->mapTo(window(), QPoint(0, 0)), m_options->size()));
    });
}

void KeywordGraphInspector::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Fills row 47, the last of the 48 pixel header. The header is a plain child widget that
    // paints no background of its own, so the line shows through it.
    painter.fillRect(QRect(0, inspectorHeaderHeight - 1, width(), 1), KeywordColors::hairline(palette()));
}
