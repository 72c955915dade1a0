/*
 * Builds a note's list of reminders under a divider and a header with a count and a menu, either
 * folded or scrolling. refresh stores the list and the time: a changed list rebuilds the rows, an
 * unchanged one only rewrites the date texts through the setters kept in m_datePhrases. Rows
 * report hover to the section and ask it for their fill, so the highlight is decided in one place.
 * Pausing, resuming and deleting call the services directly, while edit requests, deletions and
 * changes of shape are also signalled to whoever owns the section.
 */
#include "capture/reminders/panel/UpcomingRemindersSection.h"

#include "model/appearance/JotBarAccentPalette.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/UpcomingReminderTexts.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolMark.h"
#include "widgets/shapes/ContinuousRoundedRect.h"
#include "windows/services/ReminderPanelServices.h"

#include <QtCore/QLocale>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace {

// A row is at least 56 high, from the 32-high options button plus 12 above and below. Three whole
// rows and part of a fourth fit at most, since 4 x 56 = 224 is more than 216.
constexpr int expandedListHeight = 216;

QFont upcomingFont(QFont font, double points, QFont::Weight weight)
{
    Fonts::setPoints(font, points);
    font.setWeight(weight);
    return font;
}

QPushButton *flatButton(const QString &title, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    // The menu-indicator rule hides the arrow the style would otherwise add to the buttons that
    // carry a menu.
    button->setStyleSheet(
        QStringLiteral("QPushButton { border: none; padding: 0; text-align: left; }"
                       " QPushButton::menu-indicator { image: none; }"));
    return button;
}

// One reminder's row, its highlight drawn over the whole row while the section says so.
class UpcomingReminderRow final : public QWidget
{
public:
    // No parent is passed here; the row gets one when rebuildRows adds it to the list's layout.
    // That places it inside the section, which is what lets it hold a plain reference.
    UpcomingReminderRow(UpcomingRemindersSection &section, const QUuid &reminderID)
        : m_section(section), m_reminderID(reminderID)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QColor fill = m_section.rowFill(m_reminderID);
        if (fill.alpha() == 0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(continuousRoundedRect(QRectF(rect()), 10), fill);
    }
    void enterEvent(QEnterEvent *event) override
    {
        m_section.setRowHover(true, m_reminderID);
        QWidget::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        m_section.setRowHover(false, m_reminderID);
        QWidget::leaveEvent(event);
    }

private:
    UpcomingRemindersSection &m_section;
    QUuid m_reminderID;
};

} // namespace

UpcomingRemindersSection::UpcomingRemindersSection(ReminderPanelServices &services,
                                                   const QUuid &noteID,
                                                   const ReminderCalendar &calendar,
                                                   const ReminderDateTexts &texts, QWidget *parent)
    : QWidget(parent), m_services(services), m_noteID(noteID), m_calendar(calendar), m_texts(texts)
{
    // The colours are read once, here; makeRow and rowFill use the stored copies.
    const JotBarAccentPalette colors = services.reminderPanelPalette(noteID);
    m_accent = colors.accent.toQColor();
    m_hoverFill = colors.accentHoverFill.toQColor();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    QPalette line = divider->palette();
    QColor ink = palette().color(QPalette::WindowText);
    ink.setAlphaF(0.12f);
    line.setColor(QPalette::Window, ink);
    divider->setPalette(line);
    // Everything but the rows keeps to the list's width, inside the highlight's overhang.
    auto *dividerRow = new QHBoxLayout;
    dividerRow->setContentsMargins(highlightOverhang, 0, highlightOverhang, 0);
    dividerRow->addWidget(divider);
    layout->addSpacing(20);
    layout->addLayout(dividerRow);
    layout->addSpacing(16);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(highlightOverhang, 0, highlightOverhang, 0);
    header->setSpacing(8);
    auto *title = new QLabel(tr("Upcoming"), this);
    title->setFont(upcomingFont(font(), 14, QFont::DemiBold));
    header->addWidget(title);
    m_count = new QLabel(this);
    m_count->setFont(upcomingFont(font(), 13, QFont::Normal));
    header->addWidget(m_count);
    header->addStretch();
    m_manage = flatButton(tr("Manage"), this);
    m_manage->setToolTip(tr("Pause or resume all reminders"));
    m_manage->setAccessibleName(tr("Manage reminders"));
    auto *manage = new QMenu(m_manage);
    // With no reminder id the call addresses all of the note's reminders; the menu of a single row
    // passes its own id instead.
    manage->addAction(tr("Pause All Reminders"), this, [this] {
        m_services.setPanelRemindersEnabled(m_noteID, std::nullopt, false);
    });
    manage->addAction(tr("Resume All Reminders"), this, [this] {
        m_services.setPanelRemindersEnabled(m_noteID, std::nullopt, true);
    });
    m_manage->setMenu(manage);
    header->addWidget(m_manage);
    layout->addLayout(header);
    layout->addSpacing(8);

    m_allRows = new QWidget(this);
    m_rows = new QVBoxLayout(m_allRows);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    // Folded, the list is as tall as its rows; unfolded, it scrolls within 216 points.
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(m_allRows);
    m_scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget switches the widget's background filling on, so this has to come
    // after it, or the list would paint a background over the panel.
    m_allRows->setAutoFillBackground(false);
    layout->addWidget(m_scroll);
    m_toggle = flatButton(QString(), this);
    connect(m_toggle, &QPushButton::clicked, this, &UpcomingRemindersSection::toggleShowAll);
    layout->addWidget(m_toggle, 0, Qt::AlignHCenter);
}

void UpcomingRemindersSection::toggleShowAll()
{
    // Flipped first because rebuildRows reads it to pick the rows and the height. The signal comes
    // last, so listeners measure the finished list.
    m_showAll = !m_showAll;
    rebuildRows();
    Q_EMIT shapeChanged();
}

void UpcomingRemindersSection::refresh(const QList<NoteReminder> &sorted, Date now)
{
    // Stored before the rebuild, since titleOf and makeRow work out their date phrases from it.
    m_now = now;
    if (assignIfChanged(m_reminders, sorted)) {
        rebuildRows();
        Q_EMIT shapeChanged();
        return;
    }
    // Only the clock has moved, so the existing widgets stay and just their date texts are
    // rewritten. Rebuilding here instead would destroy a row's menu while it is open.
    for (const auto &[show, date] : m_datePhrases)
        show(UpcomingReminderTexts::datePhrase(date, m_now, m_texts));
}

QString UpcomingRemindersSection::titleOf(const NoteReminder &reminder) const
{
    // A preview made only of blanks trims to nothing and counts as missing, so the row is titled
    // with its date.
    const QString preview = reminder.anchorTextPreview.value_or(QString()).trimmed();
    return preview.isEmpty()
               ? UpcomingReminderTexts::datePhrase(reminder.nextFireDate, m_now, m_texts)
               : preview;
}

QString UpcomingRemindersSection::symbolOf(const NoteReminder &reminder) const
{
    // The anchor is tested before it is read, and the services are asked only about floating
    // videos; for other reminders audioOnly is false.
    const bool audioOnly = reminder.anchor &&
                           reminder.anchor->kind == ReminderAnchor::Kind::floatingVideo &&
                           m_services.isAudioOnlyVideo(m_noteID, reminder.anchor->id);
    return UpcomingReminderTexts::rowSymbol(reminder, audioOnly);
}

QStringList UpcomingRemindersSection::rowSymbols() const
{
    // Taken from the stored list rather than from the widgets, through the same visible() call as
    // rebuildRows, so the entries follow the order of the rows.
    QStringList symbols;
    for (const NoteReminder &reminder : UpcomingReminderTexts::visible(m_reminders, m_showAll))
        symbols.append(symbolOf(reminder));
    return symbols;
}

void UpcomingRemindersSection::setRowHover(bool hovering, const QUuid &reminderID)
{
    if (hovering)
        m_hoveredReminderID = reminderID;
    else if (m_hoveredReminderID == reminderID)
        m_hoveredReminderID.reset();
    m_allRows->update();
    // The fill is painted by the rows themselves, so both the row losing the highlight and the one
    // gaining it need a repaint.
    for (QWidget *row : m_allRows->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        row->update();
}

QColor UpcomingRemindersSection::rowFill(const QUuid &reminderID) const
{
    // With nothing hovered the optional is empty and equals no id, so each row gets the
    // transparent fill and paints nothing.
    return m_hoveredReminderID == reminderID ? m_hoverFill : QColor(Qt::transparent);
}

QStringList UpcomingRemindersSection::rowTitles() const
{
    QStringList titles;
    for (const NoteReminder &reminder : UpcomingReminderTexts::visible(m_reminders, m_showAll))
        titles.append(titleOf(reminder));
    return titles;
}

void UpcomingRemindersSection::rebuildRows()
{
    // The stored setters hold bare pointers to labels and buttons inside the rows. They must go
    // before the rows are deleted, or the next refresh could write to a destroyed widget.
    m_datePhrases.clear();
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        // Deleting a layout item leaves its widget alive, so the two are deleted separately. The
        // row takes its buttons, labels and menus with it, as they are its descendants.
        delete item->widget();
        delete item;
    }
    for (const NoteReminder &reminder : UpcomingReminderTexts::visible(m_reminders, m_showAll))
        m_rows->addWidget(makeRow(reminder));
    m_allRows->adjustSize();
    const int rowsHeight = m_rows->sizeHint().height();
    m_scroll->setVerticalScrollBarPolicy(m_showAll ? Qt::ScrollBarAsNeeded
                                                   : Qt::ScrollBarAlwaysOff);
    // Folded, the height is exactly that of the rows, so the hidden scroll bar is not needed.
    m_scroll->setFixedHeight(m_showAll ? expandedListHeight : rowsHeight);
    // Counts the whole list, including reminders the folded view leaves out.
    m_count->setText(QLocale().toString(m_reminders.size()));
    m_manage->setVisible(m_reminders.size() >= 2);
    m_toggle->setVisible(m_reminders.size() > UpcomingReminderTexts::foldedRowCount);
    m_toggle->setText(UpcomingReminderTexts::showAllToggleLabel(m_reminders.size(), m_showAll));
}

QWidget *UpcomingRemindersSection::makeRow(const NoteReminder &reminder)
{
    auto *row = new UpcomingReminderRow(*this, reminder.id);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(highlightOverhang, 12, highlightOverhang, 12);
    line->setSpacing(8);
    auto *label = new QHBoxLayout;
    label->setSpacing(12);
    QColor secondaryInk = palette().color(QPalette::WindowText);
    secondaryInk.setAlphaF(0.6f);
    auto *symbol =
        new SymbolMark(symbolOf(reminder), 16, reminder.isEnabled ? m_accent : secondaryInk, row);
    symbol->setFixedSize(24, 22);
    label->addWidget(symbol, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    // Must stay the same test as in titleOf, because it decides where the date goes: with a
    // preview it gets a line of its own, without one it is already the title and is not repeated.
    const bool hasPreview = !reminder.anchorTextPreview.value_or(QString()).trimmed().isEmpty();
    // The title opens the reminder for editing.
    QPushButton *title = flatButton(titleOf(reminder), row);
    title->setFont(upcomingFont(font(), 15, QFont::Medium));
    title->setToolTip(tr("Edit Reminder"));
    title->setAccessibleDescription(tr("Opens this reminder for editing"));
    // The lambda keeps its own copy of the reminder, as the reference passed to makeRow may not
    // outlive the call.
    connect(title, &QPushButton::clicked, this,
            [this, reminder] { Q_EMIT editRequested(reminder); });
    texts->addWidget(title);
    // Here the title is the date phrase, so the title button is what refresh has to keep up to
    // date.
    if (!hasPreview)
        m_datePhrases.append(
            {[title](const QString &text) { title->setText(text); }, reminder.nextFireDate});
    // Adds one faded line below those already in the column, so the order of the calls is the
    // order on screen: date, repeat, paused. The label is returned for the date line, whose text
    // changes later.
    const auto secondary = [&](const QString &text, double points, QFont::Weight weight) {
        auto *label = new QLabel(text, row);
        label->setFont(upcomingFont(font(), points, weight));
        QPalette faded = label->palette();
        QColor ink = faded.color(QPalette::WindowText);
        ink.setAlphaF(0.6f);
        faded.setColor(QPalette::WindowText, ink);
        label->setPalette(faded);
        texts->addWidget(label);
        return label;
    };
    if (hasPreview) {
        QLabel *phrase =
            secondary(UpcomingReminderTexts::datePhrase(reminder.nextFireDate, m_now, m_texts), 14,
                      QFont::Normal);
        m_datePhrases.append(
            {[phrase](const QString &text) { phrase->setText(text); }, reminder.nextFireDate});
    }
    if (reminder.recurrence)
        secondary(UpcomingReminderTexts::repeatSummary(*reminder.recurrence, m_calendar), 14,
                  QFont::Normal);
    if (!reminder.isEnabled)
        secondary(tr("Paused"), 13, QFont::Medium);
    label->addLayout(texts, 1);
    line->addLayout(label, 1);

    auto *options = flatButton(QStringLiteral("…"), row);
    options->setAccessibleName(tr("Reminder options"));
    options->setFixedSize(32, 32);
    auto *menu = new QMenu(options);
    menu->addAction(tr("Edit Reminder"), this,
                    [this, reminder] { Q_EMIT editRequested(reminder); });
    // The label and the value sent both come from this row's copy of the reminder, so they agree:
    // an enabled one shows Pause and sends false.
    menu->addAction(reminder.isEnabled ? tr("Pause") : tr("Resume"), this, [this, reminder] {
        m_services.setPanelRemindersEnabled(m_noteID, reminder.id, !reminder.isEnabled);
    });
    menu->addSeparator();
    // Only the id is kept, which is all the call and the signal need. The signal follows the call,
    // so listeners run once the services have been asked to delete.
    menu->addAction(tr("Delete Reminder"), this, [this, id = reminder.id] {
        m_services.deleteReminder(m_noteID, id);
        Q_EMIT deleted(id);
    });
    options->setMenu(menu);
    line->addWidget(options, 0, Qt::AlignTop);
    return row;
}
