/*
 * Shows a card with a row for each screen above a card with the reconnect switch. The display rows
 * are not updated in place: rebuildRows() discards their card and makes another from the current
 * screens and note counts. Screen signals and a finished gather call it. refresh() touches only
 * the reconnect switch, so it does not bring the rows up to date.
 */
#include "settings/tabs/DisplaysTab.h"

#include "model/preferences/AppPreferences.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/cards/GeneralRow.h"
#include "settings/cards/GeneralSectionCard.h"
#include "settings/controls/PrefsLabel.h"
#include "settings/controls/PrefsSwitch.h"
#include "settings/window/PreferencesWindow.h"
#include "settings/window/StandardTabPage.h"
#include "store/NoteStore.h"
#include "windows/services/PreferencesServices.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

namespace {

// The scale the desktop draws the named screen at; 1 for one Qt does not list.
double displaysTabScale(const QString &name)
{
    // Screens are matched by name alone, and the first match wins if two share one.
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen->devicePixelRatio();
    }
    return 1;
}

} // namespace

QString DisplaysTab::countsText(int notes, int bubbles)
{
    if (notes == 0 && bubbles == 0)
        return tr("No notes");
    // A zero count is left out along with its separator: 3 and 0 give "3 notes", 3 and 2 give "3
    // notes · 2 bubbles".
    QStringList parts;
    if (notes > 0)
        parts << tr("%1 notes").arg(notes);
    if (bubbles > 0)
        parts << tr("%1 bubbles").arg(bubbles);
    return parts.join(QStringLiteral(" · "));
}

QString DisplaysTab::resolutionText(double width, double height, double scale)
{
    // The casts cut off fractions instead of rounding, so a width of 1512.9 shows as 1512.
    QString text = QStringLiteral("%1×%2").arg(qint64(width)).arg(qint64(height));
    // The scale is cut to a whole number as well: 1.5 becomes 1 and adds nothing, 2.75 becomes 2
    // and adds " @2x".
    if (const qint64 whole = qint64(scale); whole >= 2)
        text += QStringLiteral(" @%1x").arg(whole);
    return text;
}

// The page's column is kept as a reference because rebuildRows() needs it long after the
// constructor has returned.
DisplaysTab::DisplaysTab(PreferencesServices &services, PreferencesWindow &window,
                         StandardTabPage &page)
    : StandardTab(services, window, page), m_column(page.column())
{
    auto *behavior = new GeneralSectionCard(tr("Behavior"));
    NoteStore &store = services.preferencesStore();
    const QString reconnectTitle = tr("Return notes to their display when it reconnects");
    m_reconnect = new PrefsSwitch(reconnectTitle);
    connect(m_reconnect, &PrefsSwitch::toggledByUser, this, [&store](bool on) {
        PreferenceBinding<bool>(store, &AppPreferences::returnNotesToDisplayOnReconnect).write(on);
    });
    behavior->content().addWidget(GeneralSectionCard::hairline());
    behavior->content().addWidget(new GeneralRow(
        reconnectTitle,
        tr("When a display comes back, notes that were on it move back automatically."),
        QStringLiteral("arrow.uturn.backward"), window.tabAccentColor(PrefsTab::Displays),
        m_reconnect));
    page.column().addWidget(behavior);
    page.column().addStretch(1);

    // The screenAdded handler below takes a copy of this lambda, so screens connected later also
    // have their geometry watched. No disconnect is needed for a removed screen, as Qt drops the
    // connections of a destroyed object.
    const auto watchScreen = [this](QScreen *screen) {
        connect(screen, &QScreen::geometryChanged, this, &DisplaysTab::rebuildRows);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, watchScreen](QScreen *screen) {
        watchScreen(screen);
        rebuildRows();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &DisplaysTab::rebuildRows);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &DisplaysTab::rebuildRows);
    rebuildRows();
    followPreferences();
}

void DisplaysTab::rebuildRows()
{
    // The card is made anew: its subtitle depends on the number of screens too.
    const QList<ScreenInfo> screens = m_services.preferencesScreens().screens;
    // True for an empty list too; the loop then adds no rows and only the closing hint row
    // appears.
    const bool single = screens.size() < 2;
    // Null on the first call, from the constructor, when there is no earlier card to take away.
    if (m_displays) {
        m_column.removeWidget(m_displays);
        // Deletion waits for the event loop, so the old card is hidden at once to keep it from
        // showing beside the new one.
        m_displays->hide();
        // A gather button inside this card may be the caller. Deleting the card directly would
        // destroy that button, and the handler's captures, while its clicked signal is still being
        // delivered.
        m_displays->deleteLater();
    }
    m_displays = new GeneralSectionCard(
        tr("Displays"), single ? QString() : tr("Your notes and bubbles across connected displays."));
    // Position 0 keeps the card above the behavior card and the stretch, which the constructor
    // added earlier.
    m_column.insertWidget(0, m_displays);
    QVBoxLayout *rows = &m_displays->content();
    const QColor accent = m_window.tabAccentColor(PrefsTab::Displays);
    for (qsizetype index = 0; index < screens.size(); ++index) {
        const ScreenInfo &screen = screens[index];
        rows->addWidget(GeneralSectionCard::hairline());
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(12);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto *name = new QHBoxLayout;
        name->setSpacing(6);
        name->addWidget(prefsLabel(screen.name, 13, QFont::Medium, false));
        // The first entry of the list is taken as the main display, so the badge depends on the
        // order preferencesScreens() returns.
        if (index == 0) {
            QLabel *badge = prefsLabel(tr("Main"), 10, QFont::DemiBold, false);
            badge->setObjectName(QStringLiteral("displaysMainBadge"));
            badge->setStyleSheet(QStringLiteral("color: %1; padding: 2px 6px;"
                                                " border: 0.5px solid rgba(0,0,0,0.08);"
                                                " border-radius: 8px;")
                                     .arg(accent.name()));
            name->addWidget(badge);
        }
        name->addStretch(1);
        texts->addLayout(name);
        const PreferencesServices::DisplayCounts counts = m_services.preferencesNoteCountsOn(screen);
        QLabel *countsLine =
            prefsLabel(countsText(counts.notes, counts.bubbles), 11, QFont::Normal, true);
        countsLine->setObjectName(QStringLiteral("displaysCounts"));
        texts->addWidget(countsLine);
        // Stretch 1 gives the texts the spare width and pushes the size and the button to the far
        // edge.
        line->addLayout(texts, 1);
        QLabel *size = prefsLabel(resolutionText(screen.frame.width(), screen.frame.height(),
                                                 displaysTabScale(screen.name)),
                                  11, QFont::Normal, true);
        size->setObjectName(QStringLiteral("displaysSize"));
        line->addWidget(size);
        // Gathering moves notes between screens, so the button appears only from two screens up.
        if (!single) {
            auto *gather = new QPushButton(tr("Gather notes here"));
            // The handler holds its own copy of the ScreenInfo, because the list that screen
            // refers to ends with this function.
            connect(gather, &QPushButton::clicked, this, [this, screen] {
                m_services.preferencesGatherNotes(screen);
                // Gathering changes the counts on other screens as well as this one, so all rows
                // are made again.
                rebuildRows();
            });
            line->addWidget(gather);
        }
        rows->addWidget(row);
    }
    if (single) {
        rows->addWidget(GeneralSectionCard::hairline());
        rows->addWidget(new GeneralRow(tr("You have one display"),
                                         tr("Connect another display to move notes between "
                                            "screens."),
                                         QStringLiteral("display.2"), QColor(), nullptr));
    }
}

void DisplaysTab::refresh()
{
    m_reconnect->setOn(m_services.preferencesStore().preferences().returnNotesToDisplayOnReconnect);
    m_reconnect->setTint(m_window.tabAccentColor(PrefsTab::Displays));
}
