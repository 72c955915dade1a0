/*
 * Compares a system record with a run of the app, renders it for a report and converts it to and
 * from its stored JSON. The fingerprint is a hash over all fields, so equal records share one name
 * and a change in any formatted part gives another. Times are hashed as Unix seconds but stored
 * through ReferenceDate, and decode must undo exactly what encode writes.
 */
#include "app/crash/CrashDiagnosticRecord.h"

#include "app/crash/ReferenceDate.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QStringList>

#include <cmath>
#include <cstdio>

namespace {

// These words go into the fingerprint and the stored JSON as well as the report. decode accepts no
// others, so changing one would make stored records unreadable.
QString kindText(CrashDiagnosticRecord::Kind kind)
{
    return kind == CrashDiagnosticRecord::Kind::Crash ? u"crash"_qs : u"hang"_qs;
}

// The shortest text that reads back as the same double, with a digit after the point.
QString shortestText(double value)
{
    // Tries rising precision until the text parses back to the same value; 17 significant digits
    // are enough for any finite double. 0.1 stops at one digit, 1700000000.5 needs eleven, and
    // 1700000123 gains ".0" below, while a text with an exponent stays as it is.
    char buffer[64];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    QString text = QString::fromLatin1(buffer);
    if (!text.contains(u'.') && !text.contains(u'e') && std::isfinite(value))
        text += u".0";
    return text;
}

double unixSeconds(const QDateTime &time)
{
    return time.toMSecsSinceEpoch() / 1000.0;
}

} // namespace

QString CrashDiagnosticRecord::fingerprint() const
{
    const QString key = kindText(kind) + u'|' + shortestText(unixSeconds(begin)) + u'|' +
                        shortestText(unixSeconds(end)) + u'|' + build + u'|' + details;
    return QString::fromLatin1(
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

CrashDiagnosticRecord::SessionMatch CrashDiagnosticRecord::match(const CrashReportSession &session) const
{
    // The session is open at its end: for a run from 10:00 to 11:00, a record that begins at 11:00
    // is unrelated. Reversed periods, differing builds and the unknown build "?" are ruled out
    // here as well.
    if (build != session.build || build == u"?" || end < begin ||
        session.endedBefore < session.startedAt || end < session.startedAt ||
        begin >= session.endedBefore)
        return SessionMatch::Unrelated;
    // For the same run, 10:10 to 10:20 lies within, while 09:50 to 10:05 merely overlaps.
    if (begin >= session.startedAt && end <= session.endedBefore)
        return SessionMatch::Within;
    return SessionMatch::Overlapping;
}

// Every match other than Within gets the overlap wording, so unrelated records must be filtered
// out before this call.
QString CrashDiagnosticRecord::reportBlock(const std::optional<CrashReportSession> &session) const
{
    QString attribution;
    if (!session)
        attribution = u"Recent diagnostic; not attributed to a particular session."_qs;
    else if (match(*session) == SessionMatch::Within)
        attribution = u"Reporting period falls within session %1."_qs.arg(session->id);
    else
        attribution = u"Possibly related: reporting period overlaps session %1; exact session is "
                      u"unconfirmed."_qs.arg(session->id);
    return QStringList{u"System %1 diagnostic"_qs.arg(kindText(kind)), attribution,
                       u"Reporting period: %1 to %2"_qs.arg(ReferenceDate::isoText(begin),
                                                            ReferenceDate::isoText(end)),
                       u"Build: "_qs + build, details}
        .join(u'\n');
}

QByteArray CrashDiagnosticRecord::encode() const
{
    // Written by hand to keep the key order the files have always had.
    const auto string = [](const QString &text) {
        // Lets QJsonDocument do the escaping: {"v":"text"} loses its first five characters and the
        // closing brace, which leaves the quoted string.
        return QJsonDocument(QJsonObject{{u"v"_qs, text}}).toJson(QJsonDocument::Compact).mid(5).chopped(1);
    };
    // 17 significant digits let a double read back unchanged, so the times keep their value across
    // encode and decode.
    const auto number = [](double value) { return QByteArray::number(value, 'g', 17); };
    return "{\"kind\":" + string(kindText(kind)) + ",\"begin\":" +
           number(ReferenceDate::seconds(begin)) + ",\"end\":" + number(ReferenceDate::seconds(end)) +
           ",\"build\":" + string(build) + ",\"details\":" + string(details) + '}';
}

std::optional<CrashDiagnosticRecord> CrashDiagnosticRecord::decode(const QByteArray &json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    const QJsonValue kind = object.value(u"kind");
    const QJsonValue begin = object.value(u"begin");
    const QJsonValue end = object.value(u"end");
    const QJsonValue build = object.value(u"build");
    const QJsonValue details = object.value(u"details");
    if (!begin.isDouble() || !end.isDouble() || !build.isString() || !details.isString())
        return std::nullopt;
    CrashDiagnosticRecord record;
    if (kind == u"crash"_qs)
        record.kind = Kind::Crash;
    else if (kind == u"hang"_qs)
        record.kind = Kind::Hang;
    else
        return std::nullopt;
    record.begin = ReferenceDate::dateTime(begin.toDouble());
    record.end = ReferenceDate::dateTime(end.toDouble());
    record.build = build.toString();
    record.details = details.toString();
    return record;
}
