/*
 * Shows the sync account and switch, and passes what the user does on to the engine and the
 * preferences store. refresh() rebuilds the switch and status line from those two; it runs after a
 * preferences change, an engine change or a toggle, and on a timer. m_isPreparingEnable bridges
 * the time between asking the engine to enable and its answer. The account fields take a separate
 * path through saveAccount() and are not touched by refresh(), so typing survives it.
 */
#include "settings/cards/SyncCard.h"

#include "model/preferences/AppPreferences.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/cards/GeneralRow.h"
#include "settings/cards/GeneralSectionCard.h"
#include "settings/controls/PrefsSwitch.h"
#include "store/NoteStore.h"
#include "sync/CloudAccount.h"
#include "sync/CloudSyncEnabling.h"
#include "sync/SyncStatusLine.h"
#include "windows/services/PreferencesServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

SyncCard::SyncCard(PreferencesServices &services, CloudSyncEnabling &engine, QWidget *parent)
    : QWidget(parent), m_services(services), m_engine(engine)
{
    setObjectName(QStringLiteral("preferences-sync-card"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new GeneralSectionCard(tr("Sync"),
                                        tr("Sync your notes and preferences across all your "
                                           "computers."));
    outer->addWidget(card);

    auto *account = new QFormLayout;
    m_server = new QLineEdit;
    m_server->setPlaceholderText(QStringLiteral("https://sync.example.com/mirvo"));
    m_user = new QLineEdit;
    m_password = new QLineEdit;
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setPlaceholderText(tr("Kept in the keyring"));
    account->addRow(tr("Server"), m_server);
    account->addRow(tr("User name"), m_user);
    account->addRow(tr("Password"), m_password);
    m_save = new QPushButton(tr("Save Account"));
    m_save->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_accountMessage = new QLabel;
    m_accountMessage->setWordWrap(true);
    m_accountMessage->hide();
    auto *saveLine = new QHBoxLayout;
    saveLine->addWidget(m_accountMessage, 1);
    saveLine->addStretch();
    saveLine->addWidget(m_save, 0, Qt::AlignTop);
    account->addRow(saveLine);
    card->content().addWidget(GeneralSectionCard::hairline());
    card->content().addLayout(account);

    m_switch = new PrefsSwitch(tr("Sync notes across devices"));
    m_row = new GeneralRow(tr("Sync notes across devices"), {}, QStringLiteral("cloud"),
                           palette().color(QPalette::PlaceholderText), m_switch);
    card->content().addWidget(GeneralSectionCard::hairline());
    card->content().addWidget(m_row);

    connect(m_switch, &PrefsSwitch::toggledByUser, this, &SyncCard::switchToggled);
    connect(m_save, &QPushButton::clicked, this, &SyncCard::saveAccount);
    connect(m_password, &QLineEdit::returnPressed, this, &SyncCard::saveAccount);
    connect(&services.preferencesStore(), &NoteStore::preferencesChanged, this,
            [this] { refresh(); });
    m_engine.observeChanges(this, [this] { refresh(); });
    loadAccountFields();
    refresh();
    scheduleRefresh();
}

void SyncCard::setTint(const QColor &tint)
{
    m_switch->setTint(tint);
}

QString SyncCard::statusLine() const
{
    return m_row->subtitle();
}

QString SyncCard::accountMessage() const
{
    // isHidden() looks at the label's own flag, not at whether the window is on screen, so a
    // message set while the card is not shown is still returned.
    return m_accountMessage->isHidden() ? QString() : m_accountMessage->text();
}

void SyncCard::switchToggled(bool on)
{
    if (!on) {
        // refresh() shows the switch on while this is set, so it must be cleared for the switch to
        // go off before a pending enable has answered.
        m_isPreparingEnable = false;
        PreferenceBinding<bool>(m_services.preferencesStore(), &AppPreferences::cloudSyncEnabled)
            .write(false);
        m_engine.stop();
        refresh();
        return;
    }
    if (m_isPreparingEnable)
        return;
    // Set before the call, so that an answer arriving while enable() still runs can clear it for
    // good.
    m_isPreparingEnable = true;
    refresh();
    // The card may be destroyed before the answer, so the callback checks it through a QPointer;
    // the services are held by plain pointer and must outlive the request.
    QPointer<SyncCard> self(this);
    PreferencesServices *services = &m_services;
    m_engine.enable([self, services](const CloudSyncEnableResult::Value &result) {
        if (self) {
            self->m_isPreparingEnable = false;
            self->refresh();
        }
        // The answer outlives the card: a closed window still hears how the enable ended.
        services->presentCloudEnableOutcome(result);
    });
}

void SyncCard::saveAccount()
{
    const std::expected<void, QString> saved = m_engine.setAccount(
        QUrl(m_server->text().trimmed()), m_user->text().trimmed(), m_password->text());
    // The password leaves the field whether or not saving worked; after a failure it has to be
    // typed again, while server and user name stay as typed.
    m_password->clear();
    m_accountMessage->setText(saved ? tr("Account saved.") : saved.error());
    m_accountMessage->show();
    // On success the fields are read back from the defaults, so they show what is stored there and
    // not what was typed.
    if (saved)
        loadAccountFields();
}

void SyncCard::loadAccountFields()
{
    const UserDefaults &defaults = m_services.preferencesUserDefaults();
    m_server->setText(defaults.value<QString>(CloudAccountStore::serverURLKey, QString()));
    m_user->setText(defaults.value<QString>(CloudAccountStore::userNameKey, QString()));
}

void SyncCard::refresh()
{
    const bool enabled = m_services.preferencesStore().preferences().cloudSyncEnabled;
    // The stored switch turns on only when enabling succeeds, so the pending flag holds the switch
    // on until then and lets it fall back to off after a failure.
    m_switch->setOn(enabled || m_isPreparingEnable);
    m_row->setSubtitle(syncStatusLine(enabled, m_engine.status(),
                                      m_engine.isInitialConvergencePending(),
                                      m_engine.lastSyncedAt(),
                                      m_services.preferencesScheduler().clock().now()));
}

// Each run schedules the next, so the one call from the constructor keeps it going; a further call
// from elsewhere would add a second chain.
void SyncCard::scheduleRefresh()
{
    m_services.preferencesScheduler().schedule(Clock::seconds(statusRefreshSeconds), this, [this] {
        refresh();
        scheduleRefresh();
    });
}
