/*
 * Loads the preferences, repairs them when the file can't be used, and later brings them in line
 * with the loaded notes. Loading takes one of three ways: defaults when there is no file, the
 * migrated file contents, or the newest readable backup after the bad file was quarantined. The
 * two later steps read m_notes, so they are only meaningful once the notes are in place. They also
 * depend on flags: one set here while decoding, and the uncertainty flag, which stops pruning
 * altogether.
 */
#include "store/NoteStore.h"

#include "model/note/FolderNoteOrders.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/StoreAlerts.h"
#include "store/files/DatedBackups.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFileInfo>
#include <QtCore/QJsonObject>

namespace {

struct PreferencesBackup
{
    AppPreferences preferences;
    QString path;
};

struct DecodedPreferences
{
    AppPreferences preferences;
    bool holdsClickerHapticsKey = false;
};

JsonResult<DecodedPreferences> decodePreferences(const QByteArray &bytes)
{
    // Parsed once and used twice: for the typed preferences and for the raw key check. The typed
    // value alone can't tell a stored setting from a default one. A key holding something other
    // than a boolean, such as 1, counts as absent.
    const JsonResult<QJsonValue> document = parseJsonDocument(bytes);
    if (!document)
        return std::unexpected(document.error());
    JsonResult<AppPreferences> preferences = Json<AppPreferences>::read(*document);
    if (!preferences)
        return std::unexpected(preferences.error());
    return DecodedPreferences{
        std::move(*preferences),
        document->toObject().value(QLatin1StringView("clickerHapticsEnabled")).isBool()};
}

// The newest dated "prefs-" backup that decodes. The copies taken before a cloud folder
// deletion compete by their stamps, so a stale one never wins over a newer dated backup.
std::optional<PreferencesBackup> newestReadablePreferencesBackup(const QString &backupsFolder)
{
    const QStringList candidates = DatedBackups::newestFirst(
        backupsFolder, {QStringLiteral("prefs"), QStringLiteral("prefs-precloud-folderdelete")});
    // Files that can't be read or decoded are passed over, so an older good backup is still found
    // behind a newer damaged one.
    for (const QString &path : candidates) {
        const StoreResult<QByteArray> bytes = StoreFiles::readFile(path);
        if (!bytes)
            continue;
        if (JsonResult<DecodedPreferences> decoded = decodePreferences(*bytes))
            return PreferencesBackup{std::move(decoded->preferences), path};
    }
    return std::nullopt;
}

} // namespace

void NoteStore::loadPreferences()
{
    if (!QFileInfo::exists(m_paths.preferences)) {
        markLocalStoreReplacementPending();
        AppPreferences defaults;
        // The callback is optional, and calling an empty std::function would throw, so it is
        // tested first.
        if (m_env.isStageManagerActive && m_env.isStageManagerActive()) {
            defaults.fanBubbleCorner = FanBubbleCorner::BottomRight;
            qCInfo(lcSaveLoad)
                << "First launch with Stage Manager active — Spring defaults to bottom-right";
        } else {
            defaults.fanBubbleCorner = FanBubbleCorner::BottomLeft;
        }
        assignPreferencesQuietly(std::move(defaults));
        return;
    }

    const StoreResult<QByteArray> bytes = StoreFiles::readFile(m_paths.preferences);
    // A read error is turned into a decode error so that both kinds of failure share the recovery
    // branch below.
    JsonResult<DecodedPreferences> decoded =
        bytes ? decodePreferences(*bytes)
              : JsonResult<DecodedPreferences>(jsonFailure(bytes.error().describe()));
    if (decoded) {
        // Remembered for inferClickerHapticsPreference, which acts on it after the notes are
        // known.
        m_preferencesLackedClickerHapticsKey = !decoded->holdsClickerHapticsKey;
        AppPreferences migrated = decoded->preferences.migratedAndSanitized();
        // Compared before the move below empties the migrated copy. The file is rewritten only
        // when migration or sanitizing changed something.
        const bool changed = !(migrated == decoded->preferences);
        assignPreferencesQuietly(std::move(migrated));
        if (changed)
            savePreferencesNow();
    } else {
        // Keeps pruneDeadNoteIDsFromPreferences from running on this uncertain state.
        m_attachmentOwnershipIsUncertain = true;
        markLocalStoreReplacementPending();
        // Quarantine has to come before savePreferencesNow, which writes to this same path and
        // would otherwise replace the damaged data.
        const std::optional<QString> quarantined = quarantine(m_paths.preferences);
        qCCritical(lcSaveLoad) << "Preferences decode failed; corrupt data was quarantined:"
                               << privateHash(decoded.error().describe());
        std::optional<PreferencesBackup> backup = newestReadablePreferencesBackup(m_paths.backups);
        if (backup) {
            // A backup may be from before a migration, so it gets the same treatment as the file
            // itself, and is saved at once to put a good file back in place.
            assignPreferencesQuietly(backup->preferences.migratedAndSanitized());
            savePreferencesNow();
            qCCritical(lcSaveLoad).noquote() << QStringLiteral("Recovered preferences from %1")
                                                    .arg(QFileInfo(backup->path).fileName());
            postAlert(StoreAlerts::preferencesRecovered(quarantined, backup->path));
        } else {
            assignPreferencesQuietly(AppPreferences());
            postAlert(StoreAlerts::preferencesReset(quarantined));
        }
    }

    // Load-time limits on the default note size and text opacity.
    const double width = std::clamp(m_preferences.defaultWidth, 220.0, 600.0);
    const double height = std::clamp(m_preferences.defaultHeight, 52.0, 800.0);
    const double textOpacity = std::clamp(m_preferences.defaultTextOpacity, 0.1, 1.0);
    // Example: a stored width of 100 becomes 220, a height of 900 becomes 800 and an opacity of
    // 0.05 becomes 0.1. Values already within the limits leave this block unentered.
    if (width != m_preferences.defaultWidth || height != m_preferences.defaultHeight ||
        textOpacity != m_preferences.defaultTextOpacity) {
        for (const auto &apply : std::initializer_list<std::function<void(AppPreferences &)>>{
                 [&](AppPreferences &p) { p.defaultWidth = width; },
                 [&](AppPreferences &p) { p.defaultHeight = height; },
                 [&](AppPreferences &p) {
                     p.defaultTextOpacity = textOpacity;
                 }}) {
            // Copied anew on each pass, so that every step builds on what the previous
            // setPreferences call left behind. A field that was in range is simply set to its own
            // value again.
            AppPreferences preferences = m_preferences;
            apply(preferences);
            setPreferences(std::move(preferences));
        }
        savePreferencesNow();
    }
}

void NoteStore::inferClickerHapticsPreference()
{
    // Runs at most once per load that lacked the key; the flag is cleared before anything else
    // happens.
    if (!m_preferencesLackedClickerHapticsKey)
        return;
    m_preferencesLackedClickerHapticsKey = false;
    AppPreferences preferences = m_preferences;
    // One silent clicker in any note is enough. With three clickers of which one has haptics off,
    // the general setting becomes false; with no clickers at all, it stays as loaded.
    const bool someClickerIsSilent =
        std::any_of(m_notes.cbegin(), m_notes.cend(), [](const NoteRecord &note) {
            return std::any_of(
                note.floatingClickers.cbegin(), note.floatingClickers.cend(),
                [](const FloatingClicker &clicker) { return !clicker.hapticsEnabled; });
        });
    if (someClickerIsSilent)
        preferences.clickerHapticsEnabled = false;
    if (preferences == m_preferences) {
        // Saved anyway so the file gains the missing key.
        m_pendingPreferencesSave.poke();
        updateSuddenTermination();
    } else {
        setPreferences(std::move(preferences));
    }
}

void NoteStore::pruneDeadNoteIDsFromPreferences()
{
    // While the notes could not be read for sure, every identifier may still be alive:
    // pruning now would save the per-note settings away.
    if (m_attachmentOwnershipIsUncertain)
        return;
    // Built once, so that each of the lists below is checked with hash lookups instead of a search
    // through the notes.
    QSet<QUuid> live;
    for (const NoteRecord &note : std::as_const(m_notes))
        live.insert(note.id);
    AppPreferences preferences = m_preferences;
    bool changed = false;
    // Removes in place and keeps the order of the remaining IDs. A list of five with two dead ones
    // shrinks to three and logs 2.
    const auto prune = [&](QList<QUuid> &list, const char *name) {
        const qsizetype before = list.size();
        list.removeIf([&](const QUuid &id) { return !live.contains(id); });
        if (list.size() < before) {
            changed = true;
            qCCritical(lcSaveLoad).noquote() << QStringLiteral("Pruned %1 dead IDs from %2")
                                                    .arg(before - list.size())
                                                    .arg(QLatin1StringView(name));
        }
    };
    prune(preferences.notesWithVisibleTitles, "notesWithVisibleTitles");
    prune(preferences.notesWithLeftAlignedTitles, "notesWithLeftAlignedTitles");
    prune(preferences.notesWithRightAlignedTitles, "notesWithRightAlignedTitles");
    prune(preferences.notesWithHiddenTitleDividers, "notesWithHiddenTitleDividers");
    prune(preferences.notesWithRainbowTitles, "notesWithRainbowTitles");
    prune(preferences.notesWithAlwaysShownTitles, "notesWithAlwaysShownTitles");

    const qsizetype styles = preferences.closeButtonXStyleByNote.size();
    // The keys here are text, so one that doesn't parse as an identifier is dropped along with
    // those of missing notes.
    preferences.closeButtonXStyleByNote.removeIf([&](const auto &entry) {
        const std::optional<QUuid> id = Identifier::parse(entry.key());
        return !id || !live.contains(*id);
    });
    changed = changed || preferences.closeButtonXStyleByNote.size() != styles;

    prune(preferences.noteOrder, "noteOrder");
    const FolderNoteOrders::Orders orders = FolderNoteOrders::pruned(
        {preferences.folderNoteOrders.cbegin(), preferences.folderNoteOrders.cend()}, m_notes,
        preferences.folders);
    // Copied back into the map type the preferences use, so it can be compared with the stored
    // orders and assigned only when different.
    QMap<QString, QList<QUuid>> prunedOrders;
    for (auto order = orders.cbegin(); order != orders.cend(); ++order)
        prunedOrders.insert(order.key(), order.value());
    if (prunedOrders != preferences.folderNoteOrders) {
        preferences.folderNoteOrders = std::move(prunedOrders);
        changed = true;
    }
    QSet<QUuid> folderIDs;
    for (const NoteFolder &folder : std::as_const(preferences.folders))
        folderIDs.insert(folder.id);
    // Checked against the folders in the preferences, not against notes, because the filter may
    // name a folder that no longer exists.
    const FolderFilter filter = preferences.lastFullPictureFolderFilter.validated(folderIDs);
    const bool filterChanged = !(filter == preferences.lastFullPictureFolderFilter);
    preferences.lastFullPictureFolderFilter = filter;
    // All edits were made on one copy, so there is a single setPreferences call, and none when
    // everything was still valid.
    if (changed || filterChanged)
        setPreferences(std::move(preferences));
}
