/*
 * Keeps the session's event log on disk as compact JSON and turns the log of an earlier run into
 * report text. startSession moves or deletes the old file before it writes a fresh document; after
 * that, record changes the document in memory and rewrites the whole file for each event it
 * accepts, so the disk copy needs no flush at exit. The way back goes through decode, which
 * rejects a document with a wrongly typed field, and ends in previousActivityText, which uses the
 * file up.
 */
#include "app/crash/CrashBreadcrumbRecorder.h"

#include "app/crash/ReferenceDate.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QSaveFile>
#include <QtCore/QSysInfo>
#include <QtCore/QUuid>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <algorithm>

namespace {

// The order here must match the pointer table in environmentField, because encode and decode walk
// both with one running index. Swapping two keys in just one place would store values under the
// wrong names.
constexpr auto environmentKeys = {"appVersion",   "buildNumber", "operatingSystem",
                                  "distribution", "cloudMode",   "architecture",
                                  "displaySummary"};

// The index is not checked, so it must stay below the number of keys, 0 to 6. Returning a pointer
// lets encode read and decode write through the same table.
QString *environmentField(CrashBreadcrumbRecorder::Environment &environment, int index)
{
    QString *fields[] = {&environment.appVersion,   &environment.buildNumber,
                         &environment.operatingSystem, &environment.distribution,
                         &environment.cloudMode,    &environment.architecture,
                         &environment.displaySummary};
    return fields[index];
}

QString displayText(const QScreen *screen)
{
    const QRect frame = screen->availableGeometry();
    QString scale = QLocale::c().toString(screen->devicePixelRatio(), 'f', 2);
    // At least one digit after the point: 2.0, 1.5, 1.25.
    while (scale.endsWith(u'0') && !scale.endsWith(u".0"))
        scale.chop(1);
    return u"%1x%2@%3x"_qs.arg(frame.width()).arg(frame.height()).arg(scale);
}

} // namespace

CrashBreadcrumbRecorder::Environment CrashBreadcrumbRecorder::Environment::current()
{
    Environment environment;
    // An unset version becomes "?", and the build number takes the same text. That matters later:
    // CrashDiagnosticRecord::match treats build "?" as unrelated to every session.
    const QString version = QCoreApplication::applicationVersion();
    environment.appVersion = version.isEmpty() ? u"?"_qs : version;
    environment.buildNumber = environment.appVersion;
    environment.operatingSystem = QSysInfo::prettyProductName();
    environment.distribution = u"web"_qs;
    environment.cloudMode = u"Available"_qs;
    environment.architecture = QSysInfo::buildCpuArchitecture();
    QStringList displays;
    // Screens exist only under a GUI application. With a plain QCoreApplication the cast yields
    // null, the list stays empty and the summary reads "none reported".
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        for (const QScreen *screen : QGuiApplication::screens())
            displays << displayText(screen);
    environment.displaySummary = displays.isEmpty() ? u"none reported"_qs : displays.join(u", ");
    return environment;
}

// The limit is raised to at least 1, since with 0 the trimming in record would drop each entry as
// soon as it was added.
CrashBreadcrumbRecorder::CrashBreadcrumbRecorder(QString folder, int maximumEntries, Clock now)
    : m_folder(std::move(folder)), m_maximumEntries(std::max(1, maximumEntries)),
      m_now(std::move(now))
{
    if (!m_folder.isEmpty())
        QDir().mkpath(m_folder);
}

QString CrashBreadcrumbRecorder::currentPath() const
{
    return m_folder + u"/current.json";
}

QString CrashBreadcrumbRecorder::previousPath() const
{
    return m_folder + u"/previous.json";
}

void CrashBreadcrumbRecorder::startSession(bool preservingPrevious, const Environment &environment)
{
    // QFile::rename and QFile::copy refuse to overwrite, so the old "previous.json" has to go
    // first or the move below would fail.
    QFile::remove(previousPath());
    if (preservingPrevious && QFile::exists(currentPath())) {
        // If the rename fails, a copy followed by a delete does the same job. If the copy fails
        // too, the old log is replaced by writeCurrent below.
        if (!QFile::rename(currentPath(), previousPath()) &&
            QFile::copy(currentPath(), previousPath()))
            QFile::remove(currentPath());
    } else {
        QFile::remove(currentPath());
    }
    // The pid is stored so that the next launch can tell which system dump belongs to this run.
    m_current = Document{QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), m_now(),
                         environment, {}, QCoreApplication::applicationPid()};
    writeCurrent();
}

void CrashBreadcrumbRecorder::record(const QString &summary)
{
    if (!m_current)
        return;
    QList<Entry> &entries = m_current->entries;
    // Only the last entry is compared: A, A, B, A is stored as A, B, A. A repeat keeps the time of
    // its first occurrence and causes no write.
    if (!entries.isEmpty() && entries.constLast().summary == summary)
        return;
    entries.append({m_now(), summary});
    // Trims from the front, so the newest entries survive: with a limit of 40, the 41st entry
    // pushes out the first.
    if (entries.size() > m_maximumEntries)
        entries.remove(0, entries.size() - m_maximumEntries);
    writeCurrent();
}

void CrashBreadcrumbRecorder::writeCurrent() const
{
    if (!m_current)
        return;
    // QSaveFile writes to a temporary file and replaces the target at commit, so a process that
    // dies halfway through leaves the last complete log in place.
    QSaveFile file(currentPath());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(encode(*m_current));
        file.commit();
    }
}

std::optional<CrashBreadcrumbRecorder::Document> CrashBreadcrumbRecorder::previousDocument() const
{
    QFile file(previousPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decode(file.readAll());
}

std::optional<QString> CrashBreadcrumbRecorder::previousActivityText()
{
    // The document has to be read before discardPrevious deletes it. A second call therefore
    // returns none.
    const std::optional<Document> document = previousDocument();
    discardPrevious();
    if (!document)
        return std::nullopt;
    const Environment &e = document->environment;
    // The log does not hold the time of the exit, so the last event stands in for it, or the start
    // when there were no events.
    const QDateTime end =
        document->entries.isEmpty() ? document->startedAt : document->entries.constLast().timestamp;
    // Start 10:00:00.000 and last event 10:01:30.500 give 90500 ms, shown as "90.5". A clock set
    // back during the session would give a negative span, which becomes 0.
    const double duration = std::max<qint64>(0, document->startedAt.msecsTo(end)) / 1000.0;
    QStringList lines = {
        u"Recent app activity (privacy-safe; no note content or typed text)"_qs,
        u"Session: "_qs + document->sessionID,
        u"Started: "_qs + ReferenceDate::isoText(document->startedAt),
        u"Recorded duration: %1 seconds"_qs.arg(QLocale::c().toString(duration, 'f', 1)),
        u"App: %1 (build %2)"_qs.arg(e.appVersion, e.buildNumber),
        u"Linux: "_qs + e.operatingSystem,
        u"Distribution: "_qs + e.distribution,
        u"Sync capability (not sync status): "_qs + e.cloudMode,
        u"Architecture: "_qs + e.architecture,
        u"Displays: "_qs + e.displaySummary,
    };
    if (document->entries.isEmpty()) {
        lines << u"Activity: no diagnostic UI events were recorded"_qs;
    } else {
        lines << u"Last %1 diagnostic UI events:"_qs.arg(document->entries.size());
        for (const Entry &entry : document->entries)
            lines << u"\u2022 "_qs + ReferenceDate::isoText(entry.timestamp) + u": " +
                         entry.summary;
    }
    return lines.join(u'\n');
}

void CrashBreadcrumbRecorder::discardPrevious()
{
    QFile::remove(previousPath());
}

QByteArray CrashBreadcrumbRecorder::encode(const Document &document)
{
    QJsonObject environment;
    // environmentField takes a non-const reference, so a const document needs a copy to be read
    // through it.
    Environment copy = document.environment;
    int index = 0;
    for (const char *key : environmentKeys)
        environment.insert(QLatin1StringView(key), *environmentField(copy, index++));
    QJsonArray entries;
    for (const Entry &entry : document.entries)
        entries.append(QJsonObject{{u"timestamp"_qs, ReferenceDate::seconds(entry.timestamp)},
                                   {u"summary"_qs, entry.summary}});
    const QJsonObject object{{u"schemaVersion"_qs, 1},
                             {u"sessionID"_qs, document.sessionID},
                             {u"startedAt"_qs, ReferenceDate::seconds(document.startedAt)},
                             {u"environment"_qs, environment},
                             {u"entries"_qs, entries},
                             {u"pid"_qs, document.pid}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Text that is no JSON object yields an empty object, whose missing values are undefined and fail
// the type checks below. One bad environment field or entry rejects the whole document, so callers
// never see a partly filled one.
std::optional<CrashBreadcrumbRecorder::Document> CrashBreadcrumbRecorder::decode(const QByteArray &json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    const QJsonValue schema = object.value(u"schemaVersion");
    const QJsonValue session = object.value(u"sessionID");
    const QJsonValue started = object.value(u"startedAt");
    const QJsonValue environmentValue = object.value(u"environment");
    const QJsonValue entriesValue = object.value(u"entries");
    if (!schema.isDouble() || !session.isString() || !started.isDouble() ||
        !environmentValue.isObject() || !entriesValue.isArray())
        return std::nullopt;
    Document document{session.toString(), ReferenceDate::dateTime(started.toDouble()), {}, {}};
    const QJsonObject environment = environmentValue.toObject();
    int index = 0;
    for (const char *key : environmentKeys) {
        const QJsonValue value = environment.value(QLatin1StringView(key));
        if (!value.isString())
            return std::nullopt;
        *environmentField(document.environment, index++) = value.toString();
    }
    for (const QJsonValue &value : entriesValue.toArray()) {
        const QJsonValue timestamp = value.toObject().value(u"timestamp");
        const QJsonValue summary = value.toObject().value(u"summary");
        if (!timestamp.isDouble() || !summary.isString())
            return std::nullopt;
        document.entries.append({ReferenceDate::dateTime(timestamp.toDouble()), summary.toString()});
    }
    // The pid is not among the required fields: a document without it still decodes, with pid 0.
    document.pid = qint64(object.value(u"pid").toDouble());
    return document;
}
