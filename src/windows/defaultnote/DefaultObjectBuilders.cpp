#include "windows/defaultnote/DefaultObjectBuilders.h"

#include "model/objects/ChecklistDefaults.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/objects/FloatingChecklist.h"
#include "model/objects/FloatingDivider.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/Identifier.h"
#include "store/NoteStore.h"
#include "store/attachments/AttachmentFolder.h"

#include <algorithm>

namespace {

constexpr double firstTop = 60;
constexpr double step = 24;

// Below the objects already there, but never past the foot of the default note.
double topFor(const AppPreferences &preferences, qsizetype count, double height)
{
    const double bottom = std::max(0.0, preferences.defaultHeight - height);
    return std::clamp(firstTop + step * double(count), 0.0, bottom);
}

std::optional<FloatingShapeKind> shapeKind(const QString &identifier)
{
    if (!identifier.startsWith(QLatin1String("shape:")))
        return std::nullopt;
    return Enums::fromRaw<FloatingShapeKind>(QStringView(identifier).mid(6));
}

// `make` is given how many objects of the kind there are already.
template<class Record, class Make>
bool append(NoteStore &store, QList<Record> DefaultFloatingObjectSet::*kind, Make make)
{
    DefaultFloatingObjectSet set =
        DefaultFloatingObjectSet::fromJson(store.preferences().defaultFloatingObjects);
    if ((set.*kind).size() >= DefaultFloatingObjectSet::objectLimitPerKind)
        return false;
    (set.*kind).append(make((set.*kind).size()));
    store.setDefaultFloatingObjects(set);
    return true;
}

FloatingChecklist checklist(const UserDefaults &defaults, double y)
{
    FloatingChecklist checklist;
    checklist.id = Identifier::make();
    checklist.items.append(InlineChecklistItem{.id = Identifier::make()});
    checklist.y = y;
    checklist.showsBackground = ChecklistDefaults::showsBackground(defaults);
    checklist.moveCompletedItemsToBottom = ChecklistDefaults::moveCompletedItems(defaults);
    checklist.completionWaveEnabled = ChecklistDefaults::completionWave(defaults);
    checklist.completionStyle = ChecklistDefaults::completionStyle(defaults);
    checklist.colorTheme = ChecklistDefaults::colorTheme(defaults);
    checklist.customColorHex = ChecklistDefaults::customColorHex(defaults);
    checklist.title = QString();
    checklist.createdAt = checklist.modifiedAt = Date::now();
    return checklist;
}

} // namespace

bool DefaultObjectBuilders::add(NoteStore &store, const UserDefaults &defaults,
                                const QString &identifier, const QString &emoji)
{
    const AppPreferences &preferences = store.preferences();
    if (identifier == QLatin1String("checklist"))
        return append(store, &DefaultFloatingObjectSet::checklists, [&](qsizetype count) {
            return checklist(defaults, topFor(preferences, count, 80));
        });
    if (identifier == QLatin1String("divider"))
        return append(store, &DefaultFloatingObjectSet::dividers, [&](qsizetype count) {
            FloatingDivider divider;
            divider.id = Identifier::make();
            divider.y = topFor(preferences, count, 0);
            return divider;
        });
    const auto kind = shapeKind(identifier);
    if (!kind)
        return false;
    return append(store, &DefaultFloatingObjectSet::shapes, [&](qsizetype count) {
        FloatingShape shape;
        shape.id = Identifier::make();
        shape.kind = *kind;
        shape.x = 40;
        shape.y = topFor(preferences, count, shape.height);
        if (*kind == FloatingShapeKind::emoji)
            shape.text = emoji.isEmpty() ? QStringLiteral("🙂") : emoji;
        return shape;
    });
}

std::optional<QString> DefaultObjectBuilders::addImage(NoteStore &store, const FloatingImage &image,
                                                       qint64 bytes)
{
    QList<FloatingImage> images =
        defaultFloatingImagesFromJson(store.preferences().defaultFloatingImages);
    const auto refusal = defaultImagesAdditionMessage(
        images, bytes,
        [folder = AttachmentFolder(store.paths().attachments)](
            const QUuid &id, const QString &extension) { return folder.filePath(id, extension); });
    if (refusal)
        return refusal;
    images.append(image);
    store.setDefaultFloatingImages(images);
    return std::nullopt;
}

bool DefaultObjectBuilders::addFile(NoteStore &store, const FloatingFileAttachment &file)
{
    return append(store, &DefaultFloatingObjectSet::fileAttachments,
                  [&](qsizetype) { return file; });
}

bool DefaultObjectBuilders::addFolderShortcut(NoteStore &store,
                                              const FloatingFolderShortcut &shortcut)
{
    return append(store, &DefaultFloatingObjectSet::folderShortcuts,
                  [&](qsizetype) { return shortcut; });
}
