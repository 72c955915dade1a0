/*
 * Moves paths to the Trash through QFile, returning its error text on failure, behind one instance
 * made at first use.
 */
#include "platform/desktop/Trash.h"

#include <QtCore/QFile>

namespace {

class SystemTrash final : public Trash
{
public:
    std::expected<void, QString> moveToTrash(const QString &path) override
    {
        QFile file(path);
        if (file.moveToTrash())
            return {};
        return std::unexpected(file.errorString());
    }
};

} // namespace

Trash &Trash::system()
{
    static SystemTrash trash;
    return trash;
}
