#pragma once

#include <QtCore/QString>
#include <expected>

// The folder of its own that one export writes into, inside the folder the user chose.
struct ExportFolder
{
    QString path;
    QString name;
};

// How many names an export tries before it gives up.
inline constexpr int maximumExportNames = 10'000;

// The n-th name an export tries, n from 1: "<base><suffix>", then "<base> (2)<suffix>",
// "<base> (3)<suffix>", …
QString numberedExportName(const QString &base, int n, QStringView suffix = {});

// True when anything holds `path`, a dangling link too.
bool exportNameIsTaken(const QString &path);

// Creates "<chosen>/<base>", else "<base> (2)", "<base> (3)", … the first name nothing holds,
// without creating `chosen` itself. Fails with the file system's description, also once
// `maximumNames` names were all taken.
std::expected<ExportFolder, QString>
makeUniqueExportFolder(const QString &chosen, const QString &base,
                       int maximumNames = maximumExportNames);
