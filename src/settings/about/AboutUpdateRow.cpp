/*
 * Shows either the automatic update controls or a single line of text, a choice made once in the
 * constructor from whether an updater exists and has started. With an updater, the switch writes
 * to it directly, and refresh() copies the updater's state back into the label and switch. That
 * happens on construction, on each show and when the updater reports a change. Without one, the
 * label and switch stay null and refresh() must not be called.
 */
#include "settings/about/AboutUpdateRow.h"

#include "model/reminders/ReminderDateTexts.h"
#include "platform/time/Scheduler.h"
#include "settings/controls/PrefsLabel.h"
#include "settings/controls/PrefsSwitch.h"
#include "settings/window/PreferencesWindow.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "windows/services/PreferencesServices.h"
#include "windows/services/SoftwareUpdates.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace {

constexpr int aboutUpdateSymbolBox = 18;
constexpr double aboutUpdateSymbolPoints = 12.5;

class AboutUpdateSymbol final : public QWidget
{
public:
    explicit AboutUpdateSymbol(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(aboutUpdateSymbolBox, aboutUpdateSymbolBox);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Centres the glyph in its box: (18 - 12.5) / 2 leaves 2.75 on each side.
        const double inset = (aboutUpdateSymbolBox - aboutUpdateSymbolPoints) / 2;
        SymbolRegistry::draw(painter, u"arrow.triangle.2.circlepath",
                             QRectF(inset, inset, aboutUpdateSymbolPoints, aboutUpdateSymbolPoints),
                             palette().color(QPalette::PlaceholderText));
    }
};

} // namespace

AboutUpdateRow::AboutUpdateRow(PreferencesServices &services, PreferencesWindow &window,
                               QWidget *parent)
    : QWidget(parent), m_services(services), m_window(window),
      m_updates(services.preferencesUpdates())
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 7, 8, 7);
    row->setSpacing(10);
    // Returning early here leaves m_switch and m_lastCheck null; everything below this branch may
    // rely on a started updater.
    if (!m_updates || !m_updates->updaterStarted()) {
        // No switch that could never turn: where updates come from instead.
        m_elsewhere = prefsLabel(tr("Updates come from wherever you installed Mirvo."), 12.5,
                                 QFont::Medium, true);
        m_elsewhere->setWordWrap(true);
        row->addWidget(m_elsewhere, 1);
        return;
    }
    row->addWidget(new AboutUpdateSymbol(this));
    row->addWidget(prefsLabel(tr("Check automatically"), 12.5, QFont::Medium, true));
    row->addStretch(1);
    row->addSpacing(8);
    m_lastCheck = prefsLabel({}, 11, QFont::Normal, true);
    row->addWidget(m_lastCheck);
    m_switch = new PrefsSwitch(tr("Check automatically"), this);
    row->addWidget(m_switch);
    connect(m_switch, &PrefsSwitch::toggledByUser, this,
            [this](bool on) { m_updates->setAutomaticallyChecksForUpdates(on); });
    // Registered only after the label and switch exist, since refresh() uses both.
    m_updates->observeUpdates(this, [this] { refresh(); });
    refresh();
}

QString AboutUpdateRow::lastCheckText() const
{
    // Tested again because this method can be called from outside on a row that has no updater.
    if (!m_updates || !m_updates->updaterStarted())
        return {};
    if (const std::optional<Date> last = m_updates->lastUpdateCheckDate())
        return tr("Checked %1")
            .arg(ReminderDateTexts::current().relativeTime(
                m_services.preferencesScheduler().clock().now(), *last));
    // With no check on record and none possible now, the text is empty and refresh() hides the
    // label.
    return m_updates->canCheckForUpdates() ? tr("Never checked") : QString();
}

QString AboutUpdateRow::elsewhereText() const
{
    return m_elsewhere ? m_elsewhere->text() : QString();
}

void AboutUpdateRow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The switch doubles as the sign that the row has controls to refresh.
    if (m_switch)
        refresh();
}

void AboutUpdateRow::refresh()
{
    const QString text = lastCheckText();
    m_lastCheck->setText(text);
    m_lastCheck->setVisible(!text.isEmpty());
    m_switch->setOn(m_updates->automaticallyChecksForUpdates());
    // The accent is read from the selected tab at each refresh, so it is current whenever the row
    // is shown.
    m_switch->setTint(m_window.tabAccentColor(m_window.selectedTab()));
}
