/*
 * Lays the keyword graph's controls in one row and keeps them in step with the graph state. Its
 * switches write to the state, whose change signals lead back to sync; that resets the checks,
 * rebuilds the menu and arranges the row again. Commands such as zooming change nothing here and
 * leave through m_send. arrange finds the fullest look for the current width by applying
 * candidates to the real widgets and measuring them, so new counts, a resize and a state change
 * all go through it. The state is held by reference and has to outlive the strip.
 */
#include "capture/keywords/graph/KeywordGraphStrip.h"

#include "capture/keywords/KeywordColors.h"
#include "capture/keywords/graph/KeywordGraphListToggle.h"
#include "model/keywords/KeywordGraphState.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

namespace {

using Kind = KeywordGraphCommand::Kind;

constexpr int sidePadding = 16;

// The button shows only its symbol, so the tip doubles as the accessible name; without it
// assistive tools would have no words for the button.
QToolButton *flatButton(const QString &symbol, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(SymbolRegistry::icon(symbol, KeywordColors::secondary(parent->palette()), 16));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(30, 32);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

QWidget *divider(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedSize(1, 16);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, KeywordColors::hairline(parent->palette()));
    line->setPalette(palette);
    return line;
}

} // namespace

// send is called without a test whenever a command is chosen, so it must hold a function. The
// widgets are made here once and adjusted in place later, except the menu's entries, which
// rebuildMenu replaces.
KeywordGraphStrip::KeywordGraphStrip(KeywordGraphState &state,
                                     std::function<void(KeywordGraphCommand::Kind)> send,
                                     QWidget *parent)
    : QWidget(parent), m_state(state), m_send(std::move(send)), m_counts(new QLabel(this)),
      m_options(new QToolButton(this)), m_menu(new QMenu(this)), m_web(new QToolButton(this)),
      m_shelves(new QToolButton(this)), m_listToggle(new KeywordGraphListToggle(this))
{
    setFixedHeight(stripHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(sidePadding, 0, sidePadding, 0);
    // It picks an arrangement for the width it is given, never asks for more.
    row->setSizeConstraint(QLayout::SetNoConstraint);
    row->setSpacing(12);
    m_counts->setFont(Fonts::system(12.5));
    QPalette secondary = m_counts->palette();
    secondary.setColor(QPalette::WindowText, KeywordColors::secondary(palette()));
    m_counts->setPalette(secondary);
    row->addWidget(m_counts);
    row->addStretch();

    const std::pair<Kind, std::pair<const char *, QString>> zooms[] = {
        {Kind::zoomOut, {"minus.magnifyingglass", tr("Zoom out")}},
        {Kind::fit, {"arrow.down.right.and.arrow.up.left", tr("Fit the whole graph")}},
        {Kind::zoomIn, {"plus.magnifyingglass", tr("Zoom in")}}};
    auto *zoomRow = new QHBoxLayout;
    zoomRow->setSpacing(0);
    for (const auto &[kind, look] : zooms) {
        QToolButton *button = flatButton(QString::fromLatin1(look.first), look.second, this);
        connect(button, &QToolButton::clicked, this, [this, kind] { m_send(kind); });
        button->setProperty("command", int(kind));
        zoomRow->addWidget(button);
        m_zoomButtons.append(button);
    }
    row->addLayout(zoomRow);
    m_dividers.append(divider(this));
    row->addWidget(m_dividers.last());

    m_options->setAutoRaise(true);
    m_options->setPopupMode(QToolButton::InstantPopup);
    m_options->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_options->setIcon(SymbolRegistry::icon(QStringLiteral("slider.horizontal.3"),
                                            KeywordColors::secondary(palette()), 14));
    m_options->setFont(Fonts::system(12, QFont::Medium));
    m_options->setToolTip(tr("Graph options"));
    m_options->setAccessibleName(tr("Graph options"));
    m_options->setMenu(m_menu);
    m_options->setFixedHeight(30);
    row->addWidget(m_options);
    m_dividers.append(divider(this));
    row->addWidget(m_dividers.last());

    auto *layouts = new QHBoxLayout;
    layouts->setSpacing(2);
    for (const auto &[button, mode] : {std::pair(m_web, KeywordShelfMode::web),
                                       std::pair(m_shelves, KeywordShelfMode::shelves)}) {
        const bool web = mode == KeywordShelfMode::web;
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setText(web ? tr("Web") : tr("Shelves"));
        // Arrangement 3 shows the segments as bare symbols; the tooltip and the accessible name
        // keep the word then.
        button->setToolTip(button->text());
        button->setAccessibleName(button->text());
        button->setIcon(SymbolRegistry::icon(web ? QStringLiteral("point.3.connected.trianglepath.dotted")
                                                 : QStringLiteral("square.grid.2x2"),
                                             KeywordColors::primary(palette()), 14));
        button->setFixedHeight(28);
        // A click on a checkable button flips its check by itself, so clicking the segment already
        // chosen would uncheck it. sync sets both segments from the state again, without relying
        // on layoutChanged being emitted.
        connect(button, &QToolButton::clicked, this, [this, mode = mode] {
            m_state.setLayout(mode);
            sync();
        });
        layouts->addWidget(button);
    }
    row->addLayout(layouts);
    connect(m_listToggle, &QToolButton::clicked, this,
            [this] { m_state.setShowsKeywordColumn(!m_state.showsKeywordColumn()); });
    row->addWidget(m_listToggle);

    // The switches also follow changes made outside the strip, since each of the five values shown
    // here reports back through its signal.
    for (auto changed : {&KeywordGraphState::layoutChanged, &KeywordGraphState::showsNotesChanged,
                         &KeywordGraphState::showsSameNoteLinksChanged,
                         &KeywordGraphState::hidesLonersChanged,
                         &KeywordGraphState::showsKeywordColumnChanged})
        connect(&m_state, changed, this, &KeywordGraphStrip::sync);
    sync();
}

QString KeywordGraphStrip::countsText(qsizetype keywords, qsizetype notes)
{
    return tr("%n keywords", nullptr, int(keywords)) + QStringLiteral(" · ") +
           tr("%n notes", nullptr, int(notes));
}

void KeywordGraphStrip::setCounts(qsizetype keywords, qsizetype notes)
{
    if (keywords == m_keywords && notes == m_notes && !m_counts->text().isEmpty())
        return;
    m_keywords = keywords;
    m_notes = notes;
    // The tooltip keeps the full wording however short the label gets: with 12 keywords and 5
    // notes in arrangement 3 the label reads "12" and the tooltip "12 keywords · 5 notes".
    m_counts->setToolTip(countsText(keywords, notes));
    arrange();
}

QString KeywordGraphStrip::shownCounts() const
{
    return m_counts->text();
}

QAbstractButton *KeywordGraphStrip::segment(KeywordShelfMode mode) const
{
    return mode == KeywordShelfMode::web ? m_web : m_shelves;
}

// Null for kinds that have no button, such as actualSize and rearrange, which the strip offers
// only in the menu. A button is returned even while it is hidden.
QAbstractButton *KeywordGraphStrip::zoomButton(KeywordGraphCommand::Kind kind) const
{
    for (QToolButton *button : m_zoomButtons)
        if (button->property("command").toInt() == int(kind))
            return button;
    return nullptr;
}

void KeywordGraphStrip::sync()
{
    const bool web = m_state.layout() == KeywordShelfMode::web;
    m_web->setChecked(web);
    m_shelves->setChecked(!web);
    for (QToolButton *button : {m_web, m_shelves})
        button->setFont(Fonts::system(12, button->isChecked() ? QFont::DemiBold : QFont::Medium));
    m_listToggle->setShown(m_state.showsKeywordColumn());
    // This uses the arrangement from the last pass; when arrange settles on another, it rebuilds
    // the menu once more.
    rebuildMenu();
    arrange();
}

void KeywordGraphStrip::rebuildMenu()
{
    m_menu->clear();
    const auto toggle = [this](const QString &title, bool on, void (KeywordGraphState::*set)(bool)) {
        QAction *action = m_menu->addAction(title);
        action->setCheckable(true);
        // Checked before the signal is connected, so filling the menu does not write the value
        // back to the state.
        action->setChecked(on);
        connect(action, &QAction::toggled, this, [this, set](bool checked) { (m_state.*set)(checked); });
    };
    toggle(tr("Notes"), m_state.showsNotes(), &KeywordGraphState::setShowsNotes);
    toggle(tr("Same-note links"), m_state.showsSameNoteLinks(),
           &KeywordGraphState::setShowsSameNoteLinks);
    toggle(tr("Hide loners"), m_state.hidesLoners(), &KeywordGraphState::setHidesLoners);
    // Past arrangement 1 the zoom buttons are hidden, so the menu has to offer their commands.
    if (m_arrangement > 1) {
        m_menu->addSeparator();
        for (const auto &[title, kind] : {std::pair(tr("Zoom in"), Kind::zoomIn),
                                          std::pair(tr("Zoom out"), Kind::zoomOut),
                                          std::pair(tr("Fit to View"), Kind::fit)})
            m_menu->addAction(title, this, [this, kind = kind] { m_send(kind); });
    }
    m_menu->addSeparator();
    m_menu->addAction(tr("Actual Size"), this, [this] { m_send(Kind::actualSize); });
    m_menu->addAction(tr("Rearrange"), this, [this] { m_send(Kind::rearrange); });
}

// Dresses the widgets for one candidate without recording it in m_arrangement, since arrange may
// reject it. Each call sets every property that differs between candidates, so no trace of the one
// tried before remains. The web's controls stay hidden under shelves whatever the number.
void KeywordGraphStrip::applyArrangement(int arrangement, Counts counts)
{
    const bool web = m_state.layout() == KeywordShelfMode::web;
    for (QToolButton *button : std::as_const(m_zoomButtons))
        button->setVisible(web && arrangement == 1);
    for (QWidget *line : std::as_const(m_dividers))
        line->setVisible(web && arrangement == 1);
    m_options->setVisible(web);
    m_options->setText(arrangement == 1 ? tr("Display") : QString());
    m_options->setToolButtonStyle(arrangement == 1 ? Qt::ToolButtonTextBesideIcon
                                                   : Qt::ToolButtonIconOnly);
    for (QToolButton *button : {m_web, m_shelves})
        button->setToolButtonStyle(arrangement == 3 ? Qt::ToolButtonIconOnly
                                                    : Qt::ToolButtonTextBesideIcon);
    static_cast<QHBoxLayout *>(layout())->setSpacing(arrangement == 1 ? 12 : 8);
    // Bare, the number still reads as keywords to assistive tools.
    m_counts->setAccessibleName(arrangement == 3 ? tr("%n keywords", nullptr, int(m_keywords))
                                                 : countsText(m_keywords, m_notes));
    switch (counts) {
    case Counts::full:
        m_counts->setText(countsText(m_keywords, m_notes));
        break;
    case Counts::keywords:
        m_counts->setText(tr("%n keywords", nullptr, int(m_keywords)));
        break;
    case Counts::number:
        m_counts->setText(QString::number(m_keywords));
        break;
    }
}

bool KeywordGraphStrip::fits()
{
    // A nested row keeps its measure until told, even when its buttons changed their labels.
    const std::function<void(QLayout *)> invalidate = [&invalidate](QLayout *row) {
        for (int at = 0; at < row->count(); ++at)
            if (QLayout *nested = row->itemAt(at)->layout())
                invalidate(nested);
        row->invalidate();
    };
    invalidate(layout());
    // The hint counts the margins and the items not hidden. A hint of 640 fits a strip 640 wide,
    // one of 641 does not.
    return layout()->sizeHint().width() <= width();
}

void KeywordGraphStrip::arrange()
{
    // The first arrangement that fits, and in the second the longest counts that fit; the
    // last of all when nothing does.
    const std::pair<int, Counts> tries[] = {{1, Counts::full},     {2, Counts::full},
                                            {2, Counts::keywords}, {2, Counts::number},
                                            {3, Counts::number}};
    // Starts at the last candidate so that a strip too narrow for all five still gets the smallest
    // look.
    auto chosen = std::end(tries) - 1;
    for (auto attempt = std::begin(tries); attempt != std::end(tries); ++attempt) {
        // Trying means really changing the widgets, as the hint comes from their current texts and
        // visibility. If both tries with full counts are too wide and the third fits, the strip
        // ends in arrangement 2 with a label such as "12 keywords".
        applyArrangement(attempt->first, attempt->second);
        if (fits()) {
            chosen = attempt;
            break;
        }
    }
    applyArrangement(chosen->first, chosen->second);
    // The menu's entries depend on the stored number: going from 1 to 2 adds the zoom commands,
    // going back removes them.
    if (assignIfChanged(m_arrangement, chosen->first))
        rebuildMenu();
}

void KeywordGraphStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The search starts from the widest candidate each time, so widening the strip brings labels
    // and zoom buttons back just as narrowing removes them.
    arrange();
}

void KeywordGraphStrip::paintEvent(QPaintEvent *)
{
    // The library's toolbar frost, opaque enough to read over the graph without a compositor.
    QPainter painter(this);
    painter.fillRect(rect(), ColorMixing::withOpacity(palette().color(QPalette::Window), 0.94));
    // The lines are drawn after the frost, which would otherwise cover them. At the fixed height
    // of 48 they lie at y 0 and y 47.
    painter.fillRect(QRect(0, 0, width(), 1), KeywordColors::hairline(palette()));
    painter.fillRect(QRect(0, height() - 1, width(), 1), KeywordColors::hairline(palette()));
}
