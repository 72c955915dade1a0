#pragma once

#include "app/instance/InstanceHandoff.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class QUrl;

// One thing a launch or a later copy asks of the running program.
struct ExternalRequest
{
    enum class Kind {
        NewNote,      // "--new-note", the launcher's New Note action
        OpenNote,     // a "mirvo:" link naming a note
        ImportBundle, // a shared note file, by path or file URL
        Ignored,      // anything else; only its hash is logged
    };

    Kind kind = Kind::Ignored;
    QUuid noteID;       // OpenNote
    QString bundlePath; // ImportBundle: absolute
    QString argument;   // as it arrived

    bool operator==(const ExternalRequest &) const = default;

    static constexpr auto newNoteOption = "--new-note";
    static constexpr auto defaultScheme = "mirvo";
    static constexpr auto bundleExtension = "mirvonote";
};

// The note a link names. Accepted: "<scheme>://note/<id>", "<scheme>:///<id>" and
// "<scheme>://<id>", the scheme in any case and the identifier in the 8-4-4-4-12 form in either
// case; query, fragment and further path components are ignored.
std::optional<QUuid> noteIDFromLink(const QUrl &url, QStringView scheme);

// The arguments in their order; relative bundle paths are taken from the sender's folder.
QList<ExternalRequest>
parseExternalRequests(const InstanceHandoff &handoff,
                      const QString &scheme = QString::fromLatin1(ExternalRequest::defaultScheme));
