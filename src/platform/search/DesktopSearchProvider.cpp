/*
 * Answers searches from GNOME Shell and KRunner over D-Bus out of one shared set of search items.
 * Two adaptors, one for each desktop's interface, only forward their calls; the provider finds the
 * items, shapes them for the desktop that asked and opens the picked note. The ids sent out with
 * the results come back on activation, where they are read as note UUIDs. Types and adaptors are
 * set up in the constructor, before the object is put on the bus.
 */
#include "platform/search/DesktopSearchProvider.h"

#include "platform/search/DesktopSearchItems.h"

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMetaType>

// The order of the fields is the wire format, the D-Bus structure (sssida{sv}), so it must stay
// the same here and in the reading operator.
QDBusArgument &operator<<(QDBusArgument &argument, const KRunnerMatch &match)
{
    argument.beginStructure();
    argument << match.id << match.text << match.icon << match.type << match.relevance
             << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, KRunnerMatch &match)
{
    argument.beginStructure();
    argument >> match.id >> match.text >> match.icon >> match.type >> match.relevance >>
        match.properties;
    argument.endStructure();
    return argument;
}

DesktopSearchProvider::DesktopSearchProvider(const DesktopSearchItems &items,
                                             std::function<void(const QUuid &)> open,
                                             QObject *parent)
    : QObject(parent)
    , m_items(items)
    , m_open(std::move(open))
{
    // QtDBus can only send types registered with it, and a list counts as a type of its own beside
    // its element.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    qDBusRegisterMetaType<KRunnerMatch>();
    qDBusRegisterMetaType<QList<KRunnerMatch>>();
    // QtDBus finds adaptors among the children of the registered object; as children they are also
    // deleted with the provider.
    new GnomeSearchProviderAdaptor(this);
    new KRunnerAdaptor(this);
}

bool DesktopSearchProvider::registerOnSessionBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The object goes first, so that whoever sees the name appear finds the object already served.
    // When that fails, the name is not asked for.
    return bus.registerObject(QLatin1String(objectPath), this) &&
           bus.registerService(QLatin1String(busName));
}

QStringList DesktopSearchProvider::resultsFor(const QStringList &terms) const
{
    return m_items.match(terms);
}

QList<QVariantMap> DesktopSearchProvider::metasFor(const QStringList &ids) const
{
    QList<QVariantMap> metas;
    for (const QString &id : ids) {
        // An id that no longer has an item is left out, so three ids with one gone give two maps.
        if (const DesktopSearchItem *item = m_items.item(id)) {
            metas.append({{u"id"_qs, item->id},
                          {u"name"_qs, item->title},
                          {u"description"_qs, item->description}});
        }
    }
    return metas;
}

QList<KRunnerMatch> DesktopSearchProvider::matchesFor(const QString &query) const
{
    QList<KRunnerMatch> matches;
    // Skipping empty parts keeps doubled spaces from making empty terms: "red  car" gives "red"
    // and "car".
    for (const QString &id : m_items.match(query.split(u' ', Qt::SkipEmptyParts))) {
        const DesktopSearchItem *item = m_items.item(id);
        matches.append({item->id, item->title, u"com.mirvo.app"_qs, 100, 1.0,
                        {{u"subtext"_qs, item->description}}});
    }
    return matches;
}

void DesktopSearchProvider::activate(const QString &id)
{
    // A malformed id parses to the null UUID and is ignored, since ids arrive from outside the
    // process.
    const QUuid noteID = QUuid::fromString(id);
    if (!noteID.isNull() && m_open)
        m_open(noteID);
}

GnomeSearchProviderAdaptor::GnomeSearchProviderAdaptor(DesktopSearchProvider *provider)
    : QDBusAbstractAdaptor(provider)
    , m_provider(provider)
{
}

QStringList GnomeSearchProviderAdaptor::GetInitialResultSet(const QStringList &terms)
{
    return m_provider->resultsFor(terms);
}

// The previous results are not used: each narrowed search runs over all items again, so it answers
// just as an initial search with the same terms would.
QStringList GnomeSearchProviderAdaptor::GetSubsearchResultSet(const QStringList &,
                                                              const QStringList &terms)
{
    return m_provider->resultsFor(terms);
}

QList<QVariantMap> GnomeSearchProviderAdaptor::GetResultMetas(const QStringList &identifiers)
{
    return m_provider->metasFor(identifiers);
}

void GnomeSearchProviderAdaptor::ActivateResult(const QString &identifier, const QStringList &,
                                                uint)
{
    m_provider->activate(identifier);
}

// The program has no search window of its own to show the terms in.
void GnomeSearchProviderAdaptor::LaunchSearch(const QStringList &, uint) {}

KRunnerAdaptor::KRunnerAdaptor(DesktopSearchProvider *provider)
    : QDBusAbstractAdaptor(provider)
    , m_provider(provider)
{
}

QList<KRunnerMatch> KRunnerAdaptor::Match(const QString &query)
{
    return m_provider->matchesFor(query);
}

void KRunnerAdaptor::Run(const QString &matchId, const QString &)
{
    m_provider->activate(matchId);
}
