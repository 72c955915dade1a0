#pragma once

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusAbstractAdaptor>
#include <QtDBus/QDBusArgument>
#include <functional>

class DesktopSearchItems;

// One answer of the KDE runner: id, text, icon, type, relevance, properties.
struct KRunnerMatch
{
    QString id;
    QString text;
    QString icon;
    int type = 100; // an exact match
    double relevance = 1;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(KRunnerMatch)
QDBusArgument &operator<<(QDBusArgument &argument, const KRunnerMatch &match);
const QDBusArgument &operator>>(const QDBusArgument &argument, KRunnerMatch &match);

// Answers the desktop's search (GNOME Shell's search providers and KDE's runners) from the
// search items, on the session bus; picking a result opens its note.
class DesktopSearchProvider final : public QObject
{
    Q_OBJECT

public:
    static constexpr auto busName = "com.mirvo.app.SearchProvider";
    static constexpr auto objectPath = "/com/mirvo/app/SearchProvider";

    DesktopSearchProvider(const DesktopSearchItems &items, std::function<void(const QUuid &)> open,
                          QObject *parent = nullptr);

    // Takes the bus name and serves the object; false when the bus is not there.
    bool registerOnSessionBus();

    QStringList resultsFor(const QStringList &terms) const;
    QList<QVariantMap> metasFor(const QStringList &ids) const;
    QList<KRunnerMatch> matchesFor(const QString &query) const;
    void activate(const QString &id);

private:
    const DesktopSearchItems &m_items;
    std::function<void(const QUuid &)> m_open;
};

// org.gnome.Shell.SearchProvider2
class GnomeSearchProviderAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
    explicit GnomeSearchProviderAdaptor(DesktopSearchProvider *provider);

public Q_SLOTS:
    QStringList GetInitialResultSet(const QStringList &terms);
    QStringList GetSubsearchResultSet(const QStringList &previousResults, const QStringList &terms);
    QList<QVariantMap> GetResultMetas(const QStringList &identifiers);
    void ActivateResult(const QString &identifier, const QStringList &terms, uint timestamp);
    void LaunchSearch(const QStringList &terms, uint timestamp);

private:
    DesktopSearchProvider *m_provider;
};

// org.kde.krunner1
class KRunnerAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
    explicit KRunnerAdaptor(DesktopSearchProvider *provider);

public Q_SLOTS:
    QList<KRunnerMatch> Match(const QString &query);
    void Run(const QString &matchId, const QString &actionId);

private:
    DesktopSearchProvider *m_provider;
};
