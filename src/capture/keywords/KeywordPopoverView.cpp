/*
 * Builds the popover's content as one child widget that rebuild() throws away and makes anew: at
 * construction, when the index changes, and when showKeyword() turns to another key. Each build
 * looks m_key up in the index; a hit gives header, body and footer, a miss puts a notice in place
 * of the body. The buttons work through m_actions, and since closing takes the view down, the
 * handlers that act after closing copy what they need first. rebuilt() goes out last, so that its
 * listener can measure the finished content.
 */
#include "capture/keywords/KeywordPopoverView.h"

#include "capture/keywords/KeywordChipFlow.h"
#include "capture/keywords/KeywordColors.h"
#include "capture/keywords/KeywordPopoverControls.h"
#include "model/keywords/KeywordNoteCount.h"
#include "model/keywords/KeywordPopoverContent.h"
#include "platform/desktop/fonts/Fonts.h"
#include "store/keywords/KeywordIndexService.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QClipboard>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int margin = 22;
// 320 - 2 * 22 = 276; the text widths below are worked out from this.
constexpr int contentWidth = KeywordPopoverView::width - 2 * margin;

KeywordPaint secondary()
{
    return &KeywordColors::secondary;
}

KeywordPaint primaryAt(double opacity)
{
    // The opacity is copied into the function, while the colour is looked up from the palette
    // passed at each call.
    return [opacity](const QPalette &palette) {
        return ColorMixing::withOpacity(KeywordColors::primary(palette), opacity);
    };
}

KeywordPaint accentAt(double opacity)
{
    return [opacity](const QPalette &) {
        return ColorMixing::withOpacity(KeywordColors::accent(), opacity);
    };
}

QLabel *wrappingLabel(const QString &text, const QFont &font, const KeywordPaint &color,
                      QWidget *parent)
{
    QLabel *label = keywordLabel(text, font, color, parent);
    label->setWordWrap(true);
    return label;
}

QString noteTitle(const KeywordIndex &index, const QUuid &noteID)
{
    return KeywordPopoverContent::noteTitle(index, noteID)
        .value_or(KeywordPopoverView::tr("Untitled"));
}

QColor noteColor(const KeywordIndex &index, const QUuid &noteID, const QPalette &palette)
{
    const std::optional<QString> hex = KeywordPopoverContent::noteColorHex(index, noteID);
    // A note with no colour in the index gets a faint secondary tint instead.
    return hex ? KeywordColors::fromHex(*hex)
               : ColorMixing::withOpacity(KeywordColors::secondary(palette), 0.3);
}

// A note's colour in a small rounded square with a hairline edge.
class Swatch final : public QWidget
{
public:
    Swatch(QColor color, QWidget *parent) : QWidget(parent), m_color(color)
    {
        setFixedSize(12, 12);
        // Clicks on the swatch fall through to the row button beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pen is 0.5 wide and half of it lies outside the path, so an inset of 0.25 keeps the
        // whole edge inside the widget.
        const QRectF box = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
        painter.setBrush(m_color);
        painter.setPen(
            QPen(ColorMixing::withOpacity(KeywordColors::primary(palette()), 0.16), 0.5));
        painter.drawRoundedRect(box, 2.5, 2.5);
    }

private:
    QColor m_color;
};

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    QPalette palette = line->palette();
    // Read once when the line is made, unlike the KeywordPaint colours; a changed palette shows
    // here after the next rebuild.
    palette.setColor(QPalette::WindowText, KeywordColors::tertiary(parent->palette()));
    line->setPalette(palette);
    return line;
}

} // namespace

// The pill's term is turned into the index's id, kept twice: m_initialKey stays the clicked
// pill's, m_key moves with showKeyword(). Comparing the two tells whether the pill's own actions
// apply. The service is held by reference and must outlive the view.
KeywordPopoverView::KeywordPopoverView(KeywordIndexService &service, const QString &term,
                                       const QUuid &noteID, Actions actions, QWidget *parent)
    : QWidget(parent), m_service(service), m_fallbackTerm(term),
      m_initialKey(KeywordIndex::keywordID(term)), m_key(m_initialKey), m_noteID(noteID),
      m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("keywordPopoverView"));
    setFixedWidth(width);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view takes its height from the content, so a rebuild with more or fewer sections resizes
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(&m_service, &KeywordIndexService::indexChanged, this, &KeywordPopoverView::rebuild);
    rebuild();
}

void KeywordPopoverView::showKeyword(const QString &key)
{
    // The key is not checked here; one the index lacks leads to the indexing notice.
    m_key = key;
    rebuild();
}

QString KeywordPopoverView::term() const
{
    const std::optional<KeywordIndex::Keyword> keyword = m_service.index().keyword(m_key);
    return keyword ? keyword->term : m_fallbackTerm;
}

void KeywordPopoverView::rebuild()
{
    // The old content is deleted at once, not queued, so it never shares the layout with the new
    // one. On the first build the pointer is null and this does nothing. Because the widgets die
    // here, a handler of one of them must not call rebuild() directly; makeRelated() queues its
    // call for that reason.
    delete m_content.data();
    const std::optional<KeywordIndex::Keyword> keyword = m_service.index().keyword(m_key);
    auto *content = new QWidget(this);
    m_content = content;
    content->setFixedWidth(width);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(20);
    column->addWidget(makeHeader(keyword));
    if (keyword) {
        addBody(*column, *keyword);
    } else {
        QLabel *indexing =
            keywordLabel(tr("Indexing…"), Fonts::system(12), secondary(), content);
        indexing->setObjectName(QStringLiteral("keywordIndexing"));
        column->addWidget(indexing);
    }
    column->addWidget(makeFooter());
    static_cast<QVBoxLayout *>(layout())->addWidget(content);
    // A hidden widget takes no room in a layout, so the content is shown before rebuilt() makes
    // the popover ask for its size.
    content->show();
    Q_EMIT rebuilt();
}

// Works without an index entry too: the title then comes from term()'s fallback, and the count and
// "Copy" are left out.
QWidget *KeywordPopoverView::makeHeader(const std::optional<KeywordIndex::Keyword> &keyword)
{
    auto *header = new QWidget(m_content);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->setAlignment(Qt::AlignTop);

    auto *tile = new KeywordRoundedBox(9, accentAt(0.12), header);
    tile->setFixedSize(34, 34);
    auto *tileLayout = new QHBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(new KeywordSymbol(QStringLiteral("number"), 15, accentAt(1), tile), 0,
                          Qt::AlignCenter);
    row->addWidget(tile, 0, Qt::AlignTop);

    auto *titles = new QVBoxLayout;
    titles->setSpacing(5);
    QLabel *title = wrappingLabel(term(), Fonts::system(20, QFont::DemiBold), primaryAt(1), header);
    title->setObjectName(QStringLiteral("keywordTerm"));
    titles->addWidget(title);
    if (keyword) {
        // Only a count of 1 takes the singular; 0 reads "In 0 notes".
        const qsizetype count = keywordNoteCount(*keyword);
        QLabel *line = keywordLabel(count == 1 ? tr("In 1 note") : tr("In %1 notes").arg(count),
                                    Fonts::system(12), secondary(), header);
        line->setObjectName(QStringLiteral("keywordCount"));
        titles->addWidget(line);
    }
    // The titles take the width left by the tile, the button and two gaps: 276 - 34 - 24 - 2 * 12
    // = 194. A longer term wraps.
    row->addLayout(titles, 1);

    auto *options = new QToolButton(header);
    options->setObjectName(QStringLiteral("keywordOptions"));
    options->setAutoRaise(true);
    options->setFixedSize(24, 28);
    // The icon's colour is fixed at build time and follows a palette change only with the next
    // rebuild.
    options->setIcon(SymbolRegistry::icon(u"ellipsis", KeywordColors::primary(palette()), 14));
    options->setToolTip(tr("Keyword options"));
    options->setAccessibleName(tr("Keyword options"));
    options->setPopupMode(QToolButton::InstantPopup);
    // Qt draws a small arrow on a tool button that has a menu; this removes it.
    options->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    auto *menu = new QMenu(options);
    if (keyword) {
        menu->addAction(SymbolRegistry::icon(u"doc.on.doc", KeywordColors::primary(palette()), 16),
                        tr("Copy"), this, &KeywordPopoverView::copyTerm);
    }
    // removePill acts on the pill that was clicked, so the entry is offered only while that pill's
    // keyword is shown. Turning to a related keyword drops it, and coming back to the first one
    // brings it back.
    if (m_key == m_initialKey) {
        QAction *remove = menu->addAction(tr("Remove Keyword"), this,
                                          &KeywordPopoverView::removePill);
        remove->setToolTip(tr("Keeps the words, drops the pill"));
    }
    // Menus do not show the tooltips of their actions unless told to.
    menu->setToolTipsVisible(true);
    options->setMenu(menu);
    row->addWidget(options, 0, Qt::AlignTop);
    return header;
}

void KeywordPopoverView::addBody(QVBoxLayout &column, const KeywordIndex::Keyword &keyword)
{
    // The last argument says whether the keyword shown is still the clicked pill's own.
    if (KeywordPopoverContent::showsDefinition(keyword, m_noteID, m_key == m_initialKey))
        column.addWidget(makeDefinition(keyword));
    column.addWidget(makeOtherNotes(keyword));
    const QList<KeywordIndex::Keyword> related =
        KeywordPopoverContent::related(m_service.index(), keyword.id);
    // With no related keywords the whole section goes, its heading included.
    if (!related.isEmpty())
        column.addWidget(makeRelated(related));
}

QWidget *KeywordPopoverView::makeDefinition(const KeywordIndex::Keyword &keyword)
{
    auto *box = new KeywordRoundedBox(8, primaryAt(0.05), m_content);
    box->setObjectName(QStringLiteral("keywordDefinition"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    const QFont font = Fonts::system(13);
    // The box has 12 of margin on each side, which leaves 276 - 24 = 252 for at most four lines.
    QLabel *text = keywordLabel(elidedToLines(keyword.definition, font, contentWidth - 24, 4),
                                font, primaryAt(1), box);
    column->addWidget(text);

    // With a transparent fill and no rounding the button looks like plain text, yet its whole
    // rectangle takes the click.
    auto *open = new KeywordBoxButton(0, [](const QPalette &) { return QColor(Qt::transparent); },
                                      box);
    open->setObjectName(QStringLiteral("keywordOpenDefinition"));
    const QString title = noteTitle(m_service.index(), keyword.definitionNoteID);
    open->setText(tr("Open in %1").arg(title));
    // The visible words are a child label that may be shortened; the accessible name keeps the
    // full text.
    open->setAccessibleName(open->text());
    auto *label = new QHBoxLayout(open);
    label->setContentsMargins(0, 0, 0, 0);
    label->setSpacing(4);
    const QFont buttonFont = Fonts::system(11.5, QFont::Medium);
    QLabel *words = keywordLabel(open->text(), buttonFont, accentAt(1), open);
    // 252 - 16 = 236: the 16 covers the gap of 4 and the symbol of 11, with 1 to spare.
    words->setMaximumWidth(contentWidth - 24 - 16);
    words->setText(QFontMetricsF(buttonFont).elidedText(open->text(), Qt::ElideRight,
                                                        words->maximumWidth()));
    label->addWidget(words);
    label->addWidget(new KeywordSymbol(QStringLiteral("arrow.up.right"), 11, accentAt(1), open));
    label->addStretch(1);
    // The keyword is copied because the click comes long after this call, when the reference may
    // no longer be valid.
    const KeywordIndex::Keyword shown = keyword;
    connect(open, &QAbstractButton::clicked, this, [this, shown] {
        // The inner function holds copies and not `this`, so it can still run once the view has
        // been closed.
        const auto openDefinition = m_actions.openDefinition;
        closeThen([openDefinition, shown] {
            if (openDefinition)
                openDefinition(shown);
        });
    });
    column->addWidget(open, 0, Qt::AlignLeft);
    return box;
}

QWidget *KeywordPopoverView::makeOtherNotes(const KeywordIndex::Keyword &keyword)
{
    const KeywordPopoverContent::OtherNotes others =
        KeywordPopoverContent::otherNotes(keyword, m_noteID);
    // With nothing to list, a single label is returned in place of the headed section.
    if (others.listed.isEmpty()) {
        QLabel *none = keywordLabel(tr("No other notes mention this yet."), Fonts::system(12),
                                    secondary(), m_content);
        none->setObjectName(QStringLiteral("keywordNoOtherNotes"));
        return none;
    }
    auto *section = new QWidget(m_content);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(
        keywordLabel(tr("Also in"), Fonts::system(12, QFont::DemiBold), secondary(), section));
    // A listed note also found in anchorNoteIDs gets the extra mark in its row.
    for (const QUuid &id : others.listed) {
        QWidget *row = makeNoteRow(id, keyword.anchorNoteIDs.contains(id), keyword.term);
        row->setParent(section);
        column->addWidget(row);
    }
    if (others.more > 0) {
        QLabel *more = keywordLabel(tr("+%1 more in the graph").arg(others.more),
                                    Fonts::system(11), secondary(), section);
        more->setObjectName(QStringLiteral("keywordMoreNotes"));
        column->addWidget(more);
    }
    return section;
}

QWidget *KeywordPopoverView::makeNoteRow(const QUuid &noteID, bool isAnchor, const QString &term)
{
    const KeywordIndex &index = m_service.index();
    const QString title = noteTitle(index, noteID);
    auto *row = new KeywordBoxButton(8, primaryAt(0.04), m_content);
    row->setObjectName(QStringLiteral("keywordNoteRow"));
    row->setText(title);
    row->setToolTip(title);
    row->setAccessibleName(title);
    row->setMinimumHeight(42);
    auto *content = new QHBoxLayout(row);
    content->setContentsMargins(12, 11, 12, 11);
    content->setSpacing(10);
    content->addWidget(new Swatch(noteColor(index, noteID, palette()), row), 0, Qt::AlignVCenter);
    const QFont font = Fonts::system(13, QFont::Medium);
    // The margins (24), swatch (12) and its gap (10) leave 276 - 46 = 230 for the title. The mark
    // takes 9 and another gap of 10, so a marked row has 211.
    const double titleWidth = contentWidth - 24 - 12 - 10 - (isAnchor ? 19 : 0);
    QLabel *name = keywordLabel(elidedToLines(title, font, titleWidth, 2), font, primaryAt(1), row);
    content->addWidget(name, 1, Qt::AlignVCenter);
    if (isAnchor) {
        auto *mark = new KeywordSymbol(QStringLiteral("number"), 9, &KeywordColors::tertiary, row);
        mark->setObjectName(QStringLiteral("keywordAnchorMark"));
        mark->setToolTip(tr("Also marked as a keyword there"));
        // The mark must receive mouse events for its own tooltip to appear. It does not handle
        // presses itself, so Qt passes them on to the row and a click there still opens the note.
        mark->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        content->addWidget(mark, 0, Qt::AlignVCenter);
    }
    // The id and term are captured by value, as they are references that end with this call.
    connect(row, &QAbstractButton::clicked, this, [this, noteID, term] {
        const auto openNote = m_actions.openNote;
        closeThen([openNote, noteID, term] {
            if (openNote)
                openNote(noteID, term);
        });
    });
    return row;
}

QWidget *KeywordPopoverView::makeRelated(const QList<KeywordIndex::Keyword> &related)
{
    auto *section = new QWidget(m_content);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(
        keywordLabel(tr("Related"), Fonts::system(12, QFont::DemiBold), secondary(), section));
    // Both functions check the guard: the view may be gone when the chip is clicked, or by the
    // time the queued call runs. The id is copied for the same delay.
    const QPointer<KeywordPopoverView> self(this);
    column->addWidget(new KeywordChipFlow(
        related,
        [self](const KeywordIndex::Keyword &keyword) {
            // The chip goes with the content it sits in: the turn waits for its click to end.
            if (self)
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, id = keyword.id] {
                        if (self)
                            self->showKeyword(id);
                    },
                    Qt::QueuedConnection);
        },
        section));
    return section;
}

// Added to every build, so the graph can be opened even while the index has no entry for the
// keyword.
QWidget *KeywordPopoverView::makeFooter()
{
    auto *footer = new QWidget(m_content);
    auto *column = new QVBoxLayout(footer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(divider(footer));
    // The fill is chosen at each paint: accent at 0.16 on a dark palette, 0.09 on a light one.
    auto *graph = new KeywordBoxButton(
        8,
        [](const QPalette &palette) {
            return ColorMixing::withOpacity(KeywordColors::accent(),
                                            KeywordColors::isDark(palette) ? 0.16 : 0.09);
        },
        footer);
    graph->setObjectName(QStringLiteral("keywordShowInGraph"));
    graph->setText(tr("Show in Graph"));
    graph->setAccessibleName(graph->text());
    graph->setMinimumHeight(38);
    auto *label = new QHBoxLayout(graph);
    label->setContentsMargins(12, 0, 12, 0);
    label->setSpacing(10);
    label->addWidget(new KeywordSymbol(QStringLiteral("point.3.connected.trianglepath.dotted"),
                                       14, accentAt(1), graph));
    label->addWidget(
        keywordLabel(graph->text(), Fonts::system(12.5, QFont::Medium), primaryAt(1), graph));
    label->addStretch(1);
    label->addSpacing(8);
    label->addWidget(
        new KeywordSymbol(QStringLiteral("arrow.up.right"), 12, &KeywordColors::secondary, graph));
    // Here the action runs before closing, the reverse of closeThen(), so m_key can be read
    // straight from the view. It is the key shown at the click, which may be a related keyword's.
    connect(graph, &QAbstractButton::clicked, this, [this] {
        if (m_actions.showInGraph)
            m_actions.showInGraph(m_key);
        if (m_actions.close)
            m_actions.close();
    });
    column->addWidget(graph);
    return footer;
}

void KeywordPopoverView::copyTerm()
{
    // Looked up again at the click, so the term copied is the index's current one; if the entry
    // has gone, the clipboard is left alone.
    const std::optional<KeywordIndex::Keyword> keyword = m_service.index().keyword(m_key);
    if (!keyword)
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(keyword->term);
}

void KeywordPopoverView::removePill()
{
    // Taking the pill out may change the note, which can already make the presenter close the
    // popover. The panel's deletion is only queued there, so this view is still alive, and the
    // second close finds nothing to do.
    if (m_actions.removePill)
        m_actions.removePill();
    if (m_actions.close)
        m_actions.close();
}

// `action` must not be empty, since calling an empty std::function throws; the callers pass a
// lambda that checks its own target.
void KeywordPopoverView::closeThen(const std::function<void()> &action)
{
    // Closing deletes this view: the action was copied out before.
    const std::function<void()> close = m_actions.close;
    // `close` is a local copy because the original sits in m_actions, a member of the view being
    // closed. After this call no member may be touched.
    if (close)
        close();
    action();
}
