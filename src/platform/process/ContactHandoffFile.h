#pragma once

#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <expected>

// The file a contact card hands to the desktop's address book: "Mirvo Contact <uuid>.vcf" in
// the folder "MirvoContactHandoff" of the private temporary root, so no other user can put
// anything in its place. The folder holds only the latest hand-off.
namespace ContactHandoffFile {

inline constexpr char folderName[] = "MirvoContactHandoff";

// Removes the earlier hand-offs from the folder (made 0700 when missing), then writes the text
// to a new file made 0600, refusing anything already at its path. The file's path.
std::expected<QString, TemporaryFilesError> write(const PrivateTemporaryRoot &root,
                                                  const QByteArray &vcard);

} // namespace ContactHandoffFile
