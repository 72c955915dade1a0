#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <optional>

// Reads a shared note file into the store. The program cannot read them yet: the stand-in says
// so, and the caller shows the import failure alert with its message.
class SharedNoteBundleImporter
{
public:
    struct Imported
    {
        std::optional<QUuid> firstNoteID;
        int missingAttachmentCount = 0;
    };

    virtual ~SharedNoteBundleImporter() = default;
    // The failure is a sentence for the alert's informative text.
    virtual std::expected<Imported, QString> importBundle(const QString &path) = 0;
};

class UnavailableSharedNoteBundleImporter final : public SharedNoteBundleImporter
{
public:
    std::expected<Imported, QString> importBundle(const QString &path) override;
};
