#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The addresses fixed when the program is built: where feedback mail goes and the product
// website the privacy page lives on.
namespace ProductAddresses {

QString feedbackAddress();
QString websiteOrigin();
// The privacy page in the first preferred language the website has, else the English one.
QString privacyPolicyUrl(const QStringList &preferredLanguages, const QString &origin = websiteOrigin());

} // namespace ProductAddresses
