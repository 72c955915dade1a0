/*
 * Builds the About page from top to bottom in the constructor: a header, a card of links and a
 * footer with the reset button. The widgets keep no state of their own about the program; each
 * click goes straight to the services or the preferences window, which must therefore outlive the
 * tab. After that only the icon changes, when refresh() reads the preferences again.
 */
#include "settings/about/AboutTab.h"

#include "model/feedback/ProductAddresses.h"
#include "model/preferences/AppPreferences.h"
#include "settings/about/AboutAppIcon.h"
#include "settings/about/AboutRowLink.h"
#include "settings/about/AboutUpdateRow.h"
#include "settings/cards/GeneralSectionCard.h"
#include "settings/controls/PrefsLabel.h"
#include "settings/window/PreferencesWindow.h"
#include "settings/window/StandardTabPage.h"
#include "store/NoteStore.h"
#include "widgets/buttons/HoldToConfirmButton.h"
#include "windows/services/PreferencesServices.h"
#include "windows/services/SoftwareUpdates.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// How long the reset button must be held before it counts.
constexpr double aboutResetHoldSeconds = 3;

} // namespace

QString AboutTab::versionText()
{
    // An application version of 1.2 reads "v1.2".
    return QStringLiteral("v") + QCoreApplication::applicationVersion();
}

AboutTab::AboutTab(PreferencesServices &services, PreferencesWindow &window, StandardTabPage &page)
    : StandardTab(services, window, page)
{
    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 4);
    headerRow->setSpacing(16);
    // Kept as a member because refresh() changes its look later; the rest of the header is fixed
    // once built.
    m_icon = new AboutAppIcon;
    headerRow->addWidget(m_icon);
    auto *names = new QVBoxLayout;
    names->setSpacing(3);
    auto *nameLine = new QHBoxLayout;
    nameLine->setSpacing(8);
    nameLine->addWidget(prefsLabel(QStringLiteral("Mirvo"), 22, QFont::Bold, false), 0,
                        Qt::AlignBaseline);
    nameLine->addWidget(prefsLabel(versionText(), 12, QFont::Medium, true), 0, Qt::AlignBaseline);
    nameLine->addStretch(1);
    names->addLayout(nameLine);
    names->addWidget(
        prefsLabel(tr("A powerful desktop notes app for Linux."), 12.5, QFont::Normal, true));
    headerRow->addLayout(names, 1);
    page.column().addWidget(header);

    auto *card = new GeneralSectionCard({});
    auto &links = card->content();
    links.setSpacing(2);
    // The helper is used only while the constructor runs, so it may hold the local layout by
    // reference. The actions passed to it are kept by the connection and run much later, so they
    // must capture only the services and the window, never a local of this constructor.
    const auto addLink = [&links, &services, this](const QString &title, const char *symbol,
                                                   std::function<void()> action) {
        auto *row =
            new AboutRowLink(title, QLatin1String(symbol), services.preferencesScheduler());
        // With the tab as context, the connection ends when the tab is destroyed.
        connect(row, &QAbstractButton::clicked, this, std::move(action));
        links.addWidget(row);
        return row;
    };
    // The updater is asked for at each click rather than once here, and a null one makes the click
    // do nothing.
    addLink(tr("Check for Updates…"), "arrow.down.circle", [&services] {
        if (SoftwareUpdates *updates = services.preferencesUpdates())
            updates->checkForUpdates();
    });
    links.addWidget(new AboutUpdateRow(services, window));
    links.addWidget(GeneralSectionCard::hairline());
    addLink(tr("Acknowledgements"), "text.book.closed",
            [&services] { services.preferencesShowAcknowledgements(); });
    // The address is worked out at the click, from the languages the locale lists at that moment.
    addLink(tr("Privacy Policy"), "hand.raised", [] {
        QDesktopServices::openUrl(
            QUrl(ProductAddresses::privacyPolicyUrl(QLocale().uiLanguages())));
    });
    addLink(tr("Send Feedback…"), "envelope",
            [&window] { window.presentFeedback({}, false); });
    addLink(tr("Mirvo Tour"), "info.circle", [&window, &services] {
        // The tour starts with the preferences window out of its way.
        window.close();
        services.preferencesRestartTour();
    });
    page.column().addWidget(card);

    auto *footer = new QWidget;
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(0, 12, 0, 0);
    // The year is read once, when the tab is built.
    footerRow->addWidget(
        prefsLabel(tr("© %1 Mirvo. All rights reserved.").arg(QDate::currentDate().year()), 11,
                   QFont::Normal, true));
    footerRow->addStretch(1);
    auto *reset = new HoldToConfirmButton(
        {tr("Reset Mirvo…"), tr("Keep holding…"), tr("Resetting…"), tr("Reset Mirvo?"),
         tr("All local notes and settings will be deleted from this computer, then Mirvo will "
            "relaunch. Notes stored in sync are not deleted and can return if sync is enabled "
            "again. Archived .txt files are not affected. This cannot be undone on this "
            "computer."),
         tr("Reset and Relaunch")},
        QStringLiteral("exclamationmark.triangle"), HoldToConfirmTint::Destructive, true,
        services.preferencesScheduler());
    reset->setHoldDuration(aboutResetHoldSeconds);
    // A second question on top of the hold and the first one, since the reset deletes notes for
    // good.
    reset->setSecondConfirmation(
        tr("This cannot be undone"),
        tr("Every note you've created will be permanently deleted. Are you absolutely sure?"));
    reset->setObjectName(QStringLiteral("aboutResetButton"));
    reset->setOnConfirm([&services] {
        services.preferencesResetApp();
        return true;
    });
    footerRow->addWidget(reset);
    page.column().addWidget(footer);

    // Comes last because refresh() uses m_icon without a null test. Inside this constructor's body
    // a virtual call to refresh() already reaches this class's version.
    followPreferences();
}

void AboutTab::refresh()
{
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    // colorFor() goes first so that a hidden icon or an unknown colour name has become yellow by
    // the time the picture is looked up.
    m_icon->setLook(AboutAppIcon::colorFor(preferences.hideDockIcon, preferences.dockIconColor),
                    preferences.isDarkMode);
}
