/*
 * Edits one note's reminder draft and derives what the panel shows from that draft, the clock and
 * the key focus. User actions change m_draft and end in refresh, which sets the texts, rings, list
 * and button states again. A tick each second moves m_now on, so the relative texts keep up.
 * Saving goes from save, sometimes by way of the early-morning question, to saveAndReset and
 * commitDraft, which hands the reminder to the services. The child widgets come from build, so it
 * has to run before refresh or the fade can.
 */
#include "capture/reminders/panel/RemindersPanelView.h"

#include "capture/reminders/panel/KeyFocusRing.h"
#include "capture/reminders/panel/PanelActionButton.h"
#include "capture/reminders/panel/ReminderFineTuneSection.h"
#include "capture/reminders/panel/ReminderSettingRow.h"
#include "capture/reminders/panel/SettingMenuButton.h"
#include "capture/reminders/panel/UpcomingRemindersSection.h"
#include "model/appearance/JotBarAccentPalette.h"
#include "model/note/NoteReminderRecurrence.h"
#include "model/reminders/MonthCalendarTexts.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/ReminderRepeatChoices.h"
#include "model/reminders/UpcomingReminderTexts.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/DragHandle.h"
#include "widgets/ScheduledTween.h"
#include "widgets/glyphs/SymbolMark.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/jot/JotReminderSurface.h"
#include "widgets/jot/JotSchemeColors.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "widgets/reminders/PresetCellButton.h"
#include "widgets/reminders/TimeStepperField.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr double panelCornerRadius = 20;

// The texts stay untranslated literals here, marked for the translation tools, and build passes
// them through tr when it makes the cells.
struct NudgeCell
{
    const char *symbol;
    const char *label;
    const char *help;
};

// The order is tied to the key stops: build asks ReminderPanelRules for the seconds of index + 1,
// so the first entry takes the amount of stop 1. Moving an entry without the rule would put a
// label on another cell's amount.
constexpr NudgeCell nudgeCells[] = {
    {"minus", QT_TRANSLATE_NOOP("RemindersPanelView", "15 min"),
     QT_TRANSLATE_NOOP("RemindersPanelView", "15 minutes earlier")},
    {"plus", QT_TRANSLATE_NOOP("RemindersPanelView", "15 min"),
     QT_TRANSLATE_NOOP("RemindersPanelView", "15 minutes later")},
    {"minus", QT_TRANSLATE_NOOP("RemindersPanelView", "1 hr"),
     QT_TRANSLATE_NOOP("RemindersPanelView", "One hour earlier")},
    {"plus", QT_TRANSLATE_NOOP("RemindersPanelView", "1 hr"),
     QT_TRANSLATE_NOOP("RemindersPanelView", "One hour later")},
};

// Only the top background colour decides, and a luminance of exactly 0.35 counts as light.
bool isDarkPanelPalette(const JotBarAccentPalette &palette)
{
    return palette.backgroundTop.relativeLuminance() < 0.35;
}

// White on a dark panel and black on a light one. The panel's softer tones are this same colour at
// a lower opacity, so they follow the palette's brightness too.
QColor panelPrimary(const JotBarAccentPalette &palette, double opacity = 1)
{
    QColor color = isDarkPanelPalette(palette) ? QColor(Qt::white) : QColor(Qt::black);
    color.setAlphaF(float(opacity));
    return color;
}

// The font comes in by value, so the widget font passed by the caller stays as it was.
QFont panelFont(QFont font, double points, QFont::Weight weight)
{
    Fonts::setPoints(font, points);
    font.setWeight(weight);
    return font;
}

// The card showing when the reminder fires; it strengthens at once under the pointer.
class ReminderHeroCard final : public QWidget
{
public:
    ReminderHeroCard(const QColor &primary, QWidget *parent) : QWidget(parent), m_primary(primary)
    {
        // These margins belong to the widget, so the layout that build installs later keeps its
        // rows inside them.
        setContentsMargins(16, 12, 16, 12);
        setObjectName(QStringLiteral("reminder-panel-hero"));
    }
    bool isHovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Inset by half the outline's width so that the stroke stays inside the widget.
        const QPainterPath card =
            continuousRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12);
        QColor ink = m_primary;
        ink.setAlphaF(m_hovered ? 0.08f : 0.04f);
        painter.fillPath(card, ink);
        ink.setAlphaF(m_hovered ? 0.16f : 0.10f);
        painter.strokePath(card, QPen(ink, 1));
    }
    void enterEvent(QEnterEvent *event) override
    {
        m_hovered = true;
        // Qt knows nothing of m_hovered, so the card has to ask for its own repaint on entering
        // and on leaving.
        update();
        QWidget::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        m_hovered = false;
        update();
        QWidget::leaveEvent(event);
    }

private:
    QColor m_primary;
    bool m_hovered = false;
};

// The hero's chevron: points down while the fine-tune rows are closed, up while they show.
class FineTuneChevron final : public QAbstractButton
{
public:
    // The direction is asked for at each paint instead of being stored, so it can't drift from the
    // rows. In return somebody has to call update when the rows open or close, which refresh does.
    FineTuneChevron(const QColor &accent, std::function<bool()> turned, QWidget *parent)
        : QAbstractButton(parent), m_accent(accent), m_turned(std::move(turned))
    {
        // Keyboard focus stays with the panel view, which moves its own key stops.
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(24, 24);
        setAccessibleName(tr("Change date and time"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // With the origin at the centre, the half turn spins the symbol in place and the square
        // from -6 to 6 stays centred in the 24-wide button.
        painter.translate(QRectF(rect()).center());
        if (m_turned())
            painter.rotate(180);
        SymbolRegistry::draw(painter, u"chevron.down", QRectF(-6, -6, 12, 12), m_accent);
    }

private:
    QColor m_accent;
    std::function<bool()> m_turned;
};

} // namespace

// Uses the current calendar and date texts; the constructor below takes them from its caller.
RemindersPanelView::RemindersPanelView(ReminderPanelServices &services,
                                       const ReminderPanelRequest &request, QWidget *parent)
    : RemindersPanelView(services, request, ReminderCalendar::current(),
                         ReminderDateTexts::current(), parent)
{}

RemindersPanelView::RemindersPanelView(ReminderPanelServices &services,
                                       const ReminderPanelRequest &request,
                                       const ReminderCalendar &calendar,
                                       const ReminderDateTexts &texts, QWidget *parent)
    : QWidget(parent), m_services(services), m_calendar(calendar), m_texts(texts),
      m_noteID(request.noteID), m_anchorContext(request.anchorContext),
      m_editingReminderID(request.editingReminder ? std::optional(request.editingReminder->id)
                                                  : std::nullopt),
      m_keyRouter(request.keyRouter), m_onContentHeightChange(request.onContentHeightChange),
      m_isHandoff(request.isHandoff), m_draft(request.draft),
      m_now(services.scheduler().clock().now())
{
    setFocusPolicy(Qt::StrongFocus);
    // Comes first because the lines after it use the widgets it creates.
    build();
    // A hand-off continues a suggestion in the fine-tune rows and keeps them open.
    m_fineTune->setVisible(m_isHandoff);
    m_compact->setVisible(!m_isHandoff);
    // Made after build, since each step of the fade sets the opacity of widgets created there.
    m_detailsFade = new ScheduledTween(
        m_services.scheduler(), [this](double opacity) { setDetailsOpacity(opacity); }, this);
    buildNoteDrag();
    if (m_keyRouter) {
        // The router keeps this handler, so it holds a guarded pointer: once the view is gone, a
        // command is reported as not handled instead of reaching a deleted object.
        const QPointer<RemindersPanelView> self(this);
        m_keyRouter->handle = [self](ReminderPanelKeyCommand command) {
            return self && self->handleKeyCommand(command);
        };
    }
    refresh();
    // Arms a single tick; tick arms the next one itself.
    m_tick = m_services.scheduler().schedule(std::chrono::seconds(1), this, [this] { tick(); });
}

RemindersPanelView::~RemindersPanelView()
{
    m_tick.cancel();
}

void RemindersPanelView::build()
{
    const JotBarAccentPalette palette = m_services.reminderPanelPalette(m_noteID);
    Scheduler &scheduler = m_services.scheduler();
    // Set before any child exists, because the children inherit these text colours and some, like
    // the fine-tune section, read them once while being built.
    QPalette texts = this->palette();
    texts.setColor(QPalette::WindowText, panelPrimary(palette));
    texts.setColor(QPalette::ButtonText, panelPrimary(palette));
    setPalette(texts);
    // The upcoming rows' highlight reaches into the panel's margins; the other sections keep
    // to 24 points.
    const int overhang = UpcomingRemindersSection::highlightOverhang;
    // The outer and inner side margins add up to 24. An overhang of 8, for example, would give 16
    // outside and 8 inside.
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(24 - overhang, 20, 24 - overhang, 20);
    m_layout->setSpacing(0);
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);
    auto *sections = new QVBoxLayout;
    sections->setContentsMargins(overhang, 0, overhang, 0);
    sections->setSpacing(0);
    m_layout->addLayout(sections);

    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(new SymbolMark(QStringLiteral("bell.fill"), 15, palette.accent.toQColor()));
    m_title = new QLabel(this);
    m_title->setFont(panelFont(font(), 14, QFont::DemiBold));
    header->addWidget(m_title);
    header->addStretch();
    PanelActionButton::Look closeLook;
    closeLook.fill = panelPrimary(palette, 0.05);
    closeLook.hoverFill = panelPrimary(palette, 0.10);
    closeLook.stroke = panelPrimary(palette, 0.08);
    closeLook.content = panelPrimary(palette, 0.7);
    closeLook.hoverContent = panelPrimary(palette, 0.9);
    closeLook.radius = 9;
    closeLook.horizontalPadding = 10;
    closeLook.minimumSize = {32, 32};
    closeLook.hoverSeconds = 0.12;
    auto *close = new PanelActionButton(QString(), closeLook, scheduler, this);
    close->setSymbol(QStringLiteral("xmark"));
    close->setObjectName(QStringLiteral("reminder-panel-close"));
    close->setAccessibleName(tr("Close Reminders"));
    close->setToolTip(tr("Close"));
    connect(close, &QAbstractButton::clicked, this, &RemindersPanelView::closePanel);
    header->addWidget(close);
    sections->addLayout(header);
    sections->addSpacing(16);

    auto *hero = new ReminderHeroCard(panelPrimary(palette), this);
    m_hero = hero;
    auto *heroRow = new QHBoxLayout(hero);
    heroRow->setSpacing(12);
    auto *heroLines = new QVBoxLayout;
    heroLines->setSpacing(4);
    heroRow->addLayout(heroLines, 1);
    // A hand-off keeps its rows open and gets no chevron, which is why refresh tests the pointer
    // before using it.
    if (!m_isHandoff) {
        // The callback reads m_fineTune, which is created further down. That works because it runs
        // only when the chevron is painted, after build has finished.
        m_chevron = new FineTuneChevron(palette.accent.toQColor(),
                                        [this] { return showsFineTune(); }, hero);
        connect(m_chevron, &QAbstractButton::clicked, this, &RemindersPanelView::toggleFineTune);
        heroRow->addWidget(m_chevron);
    }
    auto *dateTimeLine = new QHBoxLayout;
    dateTimeLine->setSpacing(6);
    const QFont heroFont = panelFont(font(), 23, QFont::DemiBold);
    // A flat button rather than a label, so that the day itself can be clicked to open the
    // fine-tune rows.
    m_dayWord = new QPushButton(hero);
    m_dayWord->setFlat(true);
    m_dayWord->setFocusPolicy(Qt::NoFocus);
    m_dayWord->setFont(heroFont);
    m_dayWord->setToolTip(tr("Change date and time"));
    m_dayWord->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
    dateTimeLine->addWidget(m_dayWord);
    auto *dot = new QLabel(QStringLiteral("·"), hero);
    dot->setFont(heroFont);
    dateTimeLine->addWidget(dot);
    TimeStepperField::Style timeStyle;
    // Steps by 15 minutes here, while the time field in the fine-tune rows steps by 5.
    timeStyle.minuteStep = 15;
    timeStyle.tint = panelPrimary(palette);
    timeStyle.fontSize = 23;
    timeStyle.bare = true;
    timeStyle.showsSteppers = false;
    // The field reads the draft through a callback and writes through setScheduleTime, whose
    // refresh makes both time fields read again. Editing one therefore updates the other.
    m_time = new TimeStepperField(
        [this] { return ReminderPanelRules::scheduleTime(m_draft, m_now, m_calendar); },
        [this](Date time) { setScheduleTime(time); }, [this] { return m_now; }, timeStyle,
        scheduler, m_calendar, m_texts, hero);
    m_time->setObjectName(QStringLiteral("reminder-panel-time"));
    dateTimeLine->addWidget(m_time);
    dateTimeLine->addStretch();
    heroLines->addLayout(dateTimeLine);
    m_due = new QLabel(hero);
    QFont dueFont = panelFont(font(), 14, QFont::Normal);
    dueFont.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    m_due->setFont(dueFont);
    QPalette secondary = m_due->palette();
    secondary.setColor(QPalette::WindowText, panelPrimary(palette, 0.6));
    m_due->setPalette(secondary);
    heroLines->addWidget(m_due);
    sections->addWidget(hero);
    m_heroRing = new KeyFocusRing(*hero, 12, *this);
    sections->addSpacing(12);

    ReminderFineTuneSection::Bindings bindings;
    // The fine-tune rows get the same kind of callbacks as the hero's time field, so both edit one
    // draft and share m_now as their clock.
    bindings.readTime = [this] {
        return ReminderPanelRules::scheduleTime(m_draft, m_now, m_calendar);
    };
    bindings.writeTime = [this](Date time) { setScheduleTime(time); };
    bindings.readDate = [this] {
        return ReminderPanelRules::scheduleDate(m_draft, m_now, m_calendar);
    };
    bindings.writeDate = [this](Date day) { setScheduleDate(day); };
    bindings.now = [this] { return m_now; };
    // Holds the compact and the fine-tune rows together, so one opacity fades whichever of them is
    // showing.
    m_details = new QWidget(this);
    auto *details = new QVBoxLayout(m_details);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(0);
    m_fineTune = new ReminderFineTuneSection(bindings, palette, scheduler, m_calendar, m_texts,
                                             MonthCalendarTexts::current(), m_details);
    connect(m_fineTune, &ReminderFineTuneSection::heightChanged, this,
            &RemindersPanelView::reportContentHeight);
    connect(m_fineTune, &ReminderFineTuneSection::repeatChosen, this,
            &RemindersPanelView::chooseRepeat);
    connect(m_fineTune, &ReminderFineTuneSection::soundChosen, this,
            &RemindersPanelView::selectSound);
    // In a hand-off the rows are already open and collapseFineTune returns at once, so a click on
    // the day changes nothing there.
    connect(m_dayWord, &QPushButton::clicked, this, &RemindersPanelView::toggleFineTune);

    // Shares the details with the fine-tune section; setShowsFineTune shows exactly one of the
    // two.
    m_compact = new QWidget(m_details);
    auto *compact = new QVBoxLayout(m_compact);
    compact->setContentsMargins(0, 0, 0, 0);
    compact->setSpacing(16);
    auto *nudges = new QWidget(m_compact);
    auto *nudgeRow = new QHBoxLayout(nudges);
    nudgeRow->setContentsMargins(0, 0, 0, 0);
    nudgeRow->setSpacing(8);
    for (int index = 0; index < 4; ++index) {
        const NudgeCell &shown = nudgeCells[index];
        auto *cell = new PresetCellButton(QString::fromLatin1(shown.symbol), tr(shown.label),
                                          palette.accent.toQColor(), scheduler, nudges);
        cell->setAccessibleName(tr(shown.help));
        cell->setToolTip(tr(shown.help));
        // The result is used without a test, so ReminderPanelRules must have an amount for each
        // stop from 1 to 4.
        const qint64 seconds = *ReminderPanelRules::nudgeSecondsAt(index + 1);
        connect(cell, &QAbstractButton::clicked, this, [this, seconds] { nudge(seconds); });
        nudgeRow->addWidget(cell, 1);
        // Appended in cell order, because refresh matches the ring at index 0 to key stop 1, and
        // so on.
        m_nudgeRings.append(new KeyFocusRing(*cell, 10, *this));
    }
    compact->addWidget(nudges);
    m_compactRepeat = new SettingMenuButton(tr("Repeat"));
    // Calls chooseRepeat directly, where the fine-tune menu gets there through a signal. refresh
    // then gives both buttons the same text.
    ReminderPanelMenus::addRepeatChoices(*m_compactRepeat->menu(),
                                         [this](auto choice) { chooseRepeat(choice); });
    auto *repeatRow = new ReminderSettingRow(QStringLiteral("repeat"), tr("Repeat"),
                                             m_compactRepeat, palette.accent.toQColor(), m_compact);
    repeatRow->setMinimumHeight(44);
    compact->addWidget(repeatRow);
    details->addWidget(m_compact);
    details->addWidget(m_fineTune);
    sections->addWidget(m_details);
    sections->addSpacing(16);

    m_actionRow = new QWidget(this);
    auto *actions = new QHBoxLayout(m_actionRow);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(12);
    PanelActionButton::Look cancelLook;
    cancelLook.fill = panelPrimary(palette, 0.045);
    cancelLook.hoverFill = panelPrimary(palette, 0.09);
    cancelLook.content = cancelLook.hoverContent = panelPrimary(palette);
    cancelLook.minimumSize = {84, 44};
    m_cancel = new PanelActionButton(tr("Cancel"), cancelLook, scheduler, m_actionRow);
    m_cancel->setFont(panelFont(font(), 15, QFont::Normal));
    connect(m_cancel, &QAbstractButton::clicked, this, &RemindersPanelView::cancel);
    actions->addWidget(m_cancel);
    PanelActionButton::Look saveLook;
    saveLook.fill = saveLook.hoverFill = palette.identity.toQColor();
    saveLook.content = saveLook.hoverContent = palette.accentText.toQColor();
    saveLook.horizontalPadding = 16;
    m_save = new PanelActionButton(QString(), saveLook, scheduler, m_actionRow);
    m_save->setFont(panelFont(font(), 15, QFont::DemiBold));
    // Together with the stretch of 1 below, this lets Save take the width that Cancel leaves free.
    m_save->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_save->setToolTip(tr("Return"));
    connect(m_save, &QAbstractButton::clicked, this, &RemindersPanelView::save);
    actions->addWidget(m_save, 1);
    m_saveRing = new KeyFocusRing(*m_save, 12, *this);
    sections->addWidget(m_actionRow);
    m_upcoming = new UpcomingRemindersSection(m_services, m_noteID, m_calendar, m_texts, this);
    connect(m_upcoming, &UpcomingRemindersSection::editRequested, this,
            &RemindersPanelView::beginEditing);
    // If the reminder being edited is the one deleted, its id no longer leads to anything that can
    // be updated, so the panel starts over with a new draft.
    connect(m_upcoming, &UpcomingRemindersSection::deleted, this, [this](const QUuid &id) {
        if (m_editingReminderID == id)
            startNewDraft();
        else
            refresh();
    });
    connect(m_upcoming, &UpcomingRemindersSection::shapeChanged, this,
            &RemindersPanelView::reportContentHeight);
    m_layout->addWidget(m_upcoming);
    // Takes up spare height, so the sections stay at the top while the window is taller than its
    // content.
    m_layout->addStretch();
}

bool RemindersPanelView::isHeroHovered() const
{
    // The cast holds because build stores nothing but a ReminderHeroCard in m_hero.
    return static_cast<const ReminderHeroCard *>(m_hero)->isHovered();
}

// The list shows only in the plain state: no anchor, no edit, no hand-off, compact rows, and at
// least one stored reminder. The services are asked last, so the cheaper tests can settle it
// first.
bool RemindersPanelView::showsUpcomingSection() const
{
    return !m_anchorContext && !m_editingReminderID && !m_isHandoff && !showsFineTune() &&
           !m_services.noteReminders(m_noteID).isEmpty();
}

// The current draft is replaced without a question. The id has to be set before refresh, which
// picks the title and the Save text from it.
void RemindersPanelView::beginEditing(const NoteReminder &reminder)
{
    m_editingReminderID = reminder.id;
    m_draft = ReminderDraft::editing(reminder, m_now, m_calendar);
    refresh();
}

void RemindersPanelView::setScheduleTime(Date time)
{
    m_draft = ReminderPanelRules::withScheduleTime(m_draft, time);
    refresh();
}

void RemindersPanelView::setScheduleDate(Date day)
{
    m_draft = ReminderPanelRules::withScheduleDate(m_draft, day, m_calendar);
    refresh();
}

// Dropping the id turns an edit back into adding: the next save creates a reminder instead of
// updating one.
void RemindersPanelView::startNewDraft()
{
    m_editingReminderID.reset();
    m_draft = ReminderDraft::fresh(m_now, m_calendar);
    refresh();
}

// commitDraft asks this only after adding, when no reminder is being edited, so at that point the
// anchor alone decides.
bool RemindersPanelView::closesAfterSave() const
{
    return m_anchorContext.has_value() || m_editingReminderID.has_value();
}

// The time is read first so that refresh works with it. Each tick arms the next and stores its
// handle in m_tick, so the destructor cancels the one still waiting.
void RemindersPanelView::tick()
{
    m_now = m_services.scheduler().clock().now();
    refresh();
    m_tick = m_services.scheduler().schedule(std::chrono::seconds(1), this, [this] { tick(); });
}

// Safe to call repeatedly, since it sets state rather than adding to it; it runs after each edit
// and on each tick. The palette is fetched anew, but here only the focus rings take their colour
// from it.
void RemindersPanelView::refresh()
{
    const JotBarAccentPalette palette = m_services.reminderPanelPalette(m_noteID);
    const Date fires = m_draft.resolvedSchedule(m_now, m_calendar).fireDate;
    m_title->setText(m_editingReminderID ? tr("Edit Reminder") : tr("New Reminder"));
    const qint64 days = m_texts.daysFrom(m_now, fires);
    // Zero and one day ahead get a relative word. Two days ahead, or a date in the past such as
    // -1, gets the weekday, month and day.
    m_dayWord->setText(days == 0 || days == 1 ? m_texts.relativeDayText(int(days))
                                              : m_texts.weekdayMonthDay(fires));
    m_time->boundTimeChanged();
    const std::optional<NoteReminderRecurrence> repeats =
        m_draft.resolvedSchedule(m_now, m_calendar).recurrence;
    const QString repeatText =
        repeats ? UpcomingReminderTexts::repeatSummary(*repeats, m_calendar) : tr("Never");
    // Updated even while hidden, so the rows already show the draft when they open.
    m_fineTune->refresh(repeatText, m_draft.sound);
    m_compactRepeat->setValue(repeatText);
    if (m_chevron)
        m_chevron->update();
    m_due->setText(m_texts.dueIn(m_now, fires));
    const QColor accent = palette.accent.toQColor();
    const QColor clear(Qt::transparent);
    // An unfocused ring is made transparent rather than removed. The hero's ring also goes out
    // while the fine-tune rows show, because the arrow commands then shift the date and not the
    // key stop.
    m_heroRing->setColor(m_keyFocus == ReminderPanelRules::heroKeyStop && !showsFineTune() ? accent
                                                                                          : clear);
    for (int index = 0; index < m_nudgeRings.size(); ++index)
        m_nudgeRings[index]->setColor(m_keyFocus == index + 1 ? accent : clear);
    m_save->setText(m_editingReminderID || m_isHandoff ? tr("Save") : tr("Add Reminder"));
    // A hidden list isn't filled. When it does show, it gets its rows before it becomes visible.
    const bool lists = showsUpcomingSection();
    if (lists)
        m_upcoming->refresh(UpcomingReminderTexts::sorted(m_services.noteReminders(m_noteID)),
                            m_now);
    m_upcoming->setVisible(lists);
    // The answer depends on m_now as well as on the draft, so a tick alone can enable or disable
    // the button.
    const bool savable = canSave();
    m_save->setEnabled(savable);
    m_saveRing->setColor(m_keyFocus == ReminderPanelRules::saveKeyStop ? accent : clear);
    // Last, because the texts and visibility set above can change the height.
    reportContentHeight();
}

// Reports a height only when it differs from the last one. That also ends the loop in which a
// report resizes the window and resizeEvent calls back here: the second pass finds the same height
// and stops.
void RemindersPanelView::reportContentHeight()
{
    // A Qt layout leaves hidden widgets out of its size hint, so closed rows and a hidden list
    // take no height.
    const double height = m_layout->sizeHint().height();
    if (!assignIfChanged(m_reportedHeight, height))
        return;
    if (m_onContentHeightChange)
        m_onContentHeightChange(height);
}

bool RemindersPanelView::canSave() const
{
    return ReminderPanelRules::canSave(m_draft, m_now, m_calendar);
}

// Each path returns true, so a command counts as handled even when it changed nothing. What a
// command does depends on whether the fine-tune rows show and on the key stop.
bool RemindersPanelView::handleKeyCommand(ReminderPanelKeyCommand command)
{
    if (command != ReminderPanelKeyCommand::activate && showsFineTune()) {
        // No result means the day can't be shifted this way, and the draft stays as it is.
        if (const auto shifted = ReminderPanelRules::shiftedScheduleDate(
                m_draft, ReminderPanelRules::dayShift(command), m_now, m_calendar)) {
            m_draft = *shifted;
            refresh();
        }
        return true;
    }
    if (command != ReminderPanelKeyCommand::activate) {
        // With the compact rows showing, the same commands move the key stop, and refresh repaints
        // the rings.
        m_keyFocus = ReminderPanelRules::movedKeyStop(m_keyFocus, command);
        refresh();
        return true;
    }
    // On the hero, activate opens the rows and leaves the key stop where it is. A second activate
    // then finds the rows open, skips this branch and goes on to save.
    if (m_keyFocus && !showsFineTune() && *m_keyFocus != ReminderPanelRules::saveKeyStop) {
        if (*m_keyFocus == ReminderPanelRules::heroKeyStop) {
            setShowsFineTune(true);
            return true;
        }
        if (const auto seconds = ReminderPanelRules::nudgeSecondsAt(*m_keyFocus))
            nudge(*seconds);
        return true;
    }
    // Reached from the Save stop, with no key stop, or with the rows open. A draft that can't be
    // saved is left alone.
    if (canSave())
        save();
    return true;
}

// Mouse clicks on the cells and key activation both end here, with the sign of the seconds giving
// the direction.
void RemindersPanelView::nudge(qint64 seconds)
{
    m_draft = ReminderPanelRules::nudged(m_draft, seconds, m_now, m_calendar);
    refresh();
}

void RemindersPanelView::save()
{
    // m_now can be up to a tick old, so the clock is read again before the draft is judged against
    // it.
    m_now = m_services.scheduler().clock().now();
    // While the early-morning question is open, a further save is ignored, so it can't be asked
    // twice.
    if (!canSave() || m_pendingEarlyMorningChoice)
        return;
    // Only a new reminder is asked about; an edit keeps the day the user has set.
    if (!m_editingReminderID)
        if (const auto candidates = m_draft.earlyMorningCandidates(m_now, m_calendar)) {
            // The rows close before the question appears, so they stay closed even if the user
            // then cancels it.
            finishSaveAttempt();
            askEarlyMorningChoice(*candidates);
            return;
        }
    // No date is passed, so the draft's own schedule decides when the reminder fires.
    saveAndReset(std::nullopt);
    finishSaveAttempt();
}

// Swaps the rows directly, without the fade. An edit or a hand-off that is still going on keeps
// its rows open.
void RemindersPanelView::finishSaveAttempt()
{
    if (!m_editingReminderID && !m_isHandoff)
        setShowsFineTune(false);
}

void RemindersPanelView::askEarlyMorningChoice(const std::pair<Date, Date> &candidates)
{
    // Set before the alert opens, because this is what holds off further saves until an answer
    // arrives.
    m_pendingEarlyMorningChoice = candidates;
    const auto [today, tomorrow] = candidates;
    // Today's time may already have passed. At 02:00, a candidate of 01:00 leaves only tomorrow
    // and Cancel.
    const bool offersToday = today > m_now;
    AlertRequest question;
    question.style = AlertRequest::Style::Informational;
    question.message = tr("When should this reminder fire?");
    question.informativeText = tr("Early-morning times can be easy to place on the wrong day.");
    if (offersToday)
        question.buttons.append(tr("Today, %1").arg(m_texts.time(today)));
    question.buttons.append(tr("Tomorrow, %1").arg(m_texts.time(tomorrow)));
    question.buttons.append(tr("Cancel"));
    QMessageBox *box = AnchoredAlert::make(question);
    box->setObjectName(QStringLiteral("earlyMorningChoice"));
    // The answer comes later, when the view may have been deleted, so the lambda checks a guarded
    // pointer. It also copies both dates, because candidates refers to a local of save.
    const QPointer<RemindersPanelView> self(this);
    const QPoint top = mapToGlobal(QPoint(width() / 2, 0));
    AnchoredAlert::begin(box, top, window(), [self, offersToday, today, tomorrow](int response) {
        if (!self)
            return;
        // Cleared for every answer, Cancel included, or the panel could never save again.
        self->m_pendingEarlyMorningChoice.reset();
        const int index = response - AnchoredAlert::firstButtonResponse;
        // The position follows the buttons added above. With today offered, 0 is today, 1 tomorrow
        // and 2 Cancel; without it, 0 is tomorrow and 1 Cancel. An index matching neither date
        // saves nothing.
        const int tomorrowIndex = offersToday ? 1 : 0;
        if (offersToday && index == 0)
            self->saveAndReset(today);
        else if (index == tomorrowIndex)
            self->saveAndReset(tomorrow);
    });
}

void RemindersPanelView::saveAndReset(std::optional<Date> fireDate)
{
    // Read again because the question may have stood open for a while since save took the time.
    m_now = m_services.scheduler().clock().now();
    // Noted before the commit, which can itself drop the id when the reminder has vanished.
    const bool editing = m_editingReminderID.has_value();
    // A refused commit leaves the draft for the user to change, except for a vanished reminder,
    // where commitDraft has already started a new one.
    if (!commitDraft(fireDate))
        return;
    if (editing) {
        startNewDraft();
        return;
    }
    m_draft = ReminderPanelRules::afterAdd(m_draft, m_now, m_calendar);
    refresh();
}

// Updates the edited reminder or adds a new one, and returns whether that was done. A given
// fireDate, from the early-morning answer, takes the place of the schedule's own date.
bool RemindersPanelView::commitDraft(std::optional<Date> fireDate)
{
    if (m_editingReminderID) {
        const QList<NoteReminder> stored = m_services.noteReminders(m_noteID);
        // The reminder may have been removed since editing began, so its id is looked up among the
        // stored ones before the update.
        if (std::none_of(stored.cbegin(), stored.cend(), [this](const NoteReminder &reminder) {
                return reminder.id == *m_editingReminderID;
            })) {
            startNewDraft();
            return false;
        }
        const ReminderDraft::Schedule schedule = m_draft.resolvedSchedule(m_now, m_calendar);
        const Date fires = fireDate.value_or(schedule.fireDate);
        // The date is tested first, so an update that would fire now or in the past never reaches
        // the services.
        return fires > m_now &&
               m_services.updatePanelReminder(m_noteID, *m_editingReminderID, fires,
                                              schedule.recurrence, m_draft.sound);
    }
    const std::optional<NoteReminder> reminder =
        ReminderPanelRules::newReminder(m_draft, m_now, m_anchorContext, fireDate, m_calendar);
    // Nothing is added when the rules yield no reminder or when the note already has an equal one.
    if (!reminder || m_services.isDuplicateReminder(m_noteID, *reminder))
        return false;
    m_services.addPanelReminder(m_noteID, *reminder,
                                m_anchorContext ? m_anchorContext->pendingTextRange : std::nullopt);
    qCInfo(lcWindows) << "reminder panel added a reminder to"
                      << m_noteID.toString(QUuid::WithoutBraces);
    // The callers go on after this, resetting the draft and refreshing, so the view must still
    // exist when closePanel returns.
    if (closesAfterSave())
        closePanel();
    return true;
}

// During an edit this steps back to a new draft and keeps the panel open; a second press then
// closes it.
void RemindersPanelView::cancel()
{
    if (m_editingReminderID) {
        startNewDraft();
        return;
    }
    closePanel();
}

void RemindersPanelView::closePanel()
{
    m_services.closeReminderPanel(m_noteID, false);
}

void RemindersPanelView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The handle is in no layout, so it has to be stretched by hand. It is tested because
    // buildNoteDrag runs late in the constructor.
    if (m_dragHandle)
        m_dragHandle->setGeometry(rect());
    reportContentHeight();
}

void RemindersPanelView::paintEvent(QPaintEvent *)
{
    // Fetched at each paint, so the background follows a palette change at the next repaint.
    const JotBarAccentPalette palette = m_services.reminderPanelPalette(m_noteID);
    const bool dark = isDarkPanelPalette(palette);
    QPainter painter(this);
    // The desktop may draw no translucency: the corners show the panel's own ground.
    painter.fillRect(rect(), JotSchemeColors::windowBackground(dark));
    // Drawn after the plain ground, which then stays visible only outside the rounded corners.
    jotReminderSurfaceBackground(painter, continuousRoundedRect(QRectF(rect()), panelCornerRadius),
                                 dark, palette);
}
