/*
 * Converts reminder anchors to and from JSON and supplies their preview text, label and hash. The
 * stored object has the case name as its key, and one table of names serves both directions.
 * Reading first settles the kind by that key, then picks the payload members the kind calls for;
 * writing makes the same three-way choice, so a change to one must be matched in the other.
 */
#include "model/note/ReminderAnchor.h"

#include "model/values/text/TextCharacters.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHashFunctions>
#include <array>

namespace {

using Kind = ReminderAnchor::Kind;

// These names are the stored keys: renaming one makes anchors already stored under it unreadable.
// A new Kind needs a row here and a larger array size, or reading never recognises it and writing
// uses an empty key.
constexpr std::array<std::pair<Kind, const char *>, 14> caseNames{{
    {Kind::textRange, "textRange"},
    {Kind::floatingImage, "floatingImage"},
    {Kind::floatingTable, "floatingTable"},
    {Kind::floatingChecklist, "floatingChecklist"},
    {Kind::floatingChecklistItem, "floatingChecklistItem"},
    {Kind::floatingDivider, "floatingDivider"},
    {Kind::floatingTextBox, "floatingTextBox"},
    {Kind::floatingCodeBlock, "floatingCodeBlock"},
    {Kind::floatingVideo, "floatingVideo"},
    {Kind::floatingFile, "floatingFile"},
    {Kind::floatingNoteReference, "floatingNoteReference"},
    {Kind::floatingFolderShortcut, "floatingFolderShortcut"},
    {Kind::floatingLinkPreview, "floatingLinkPreview"},
    {Kind::floatingContactCard, "floatingContactCard"},
}};

// A kind without a row in the table gives an empty name.
QLatin1StringView caseName(Kind kind)
{
    for (const auto &[candidate, name] : caseNames) {
        if (candidate == kind)
            return QLatin1StringView(name);
    }
    return {};
}

} // namespace

// Exactly one known case name must be present. Unknown keys beside it are ignored, so
// {"textRange": {…}, "x": 1} reads as a text range, while two known names, or none, fail.
JsonResult<ReminderAnchor> Json<ReminderAnchor>::read(const QJsonValue &value)
{
    if (!value.isObject())
        return jsonFailure(QStringLiteral("expected an object"));
    const QJsonObject object = value.toObject();
    // The loop runs on after a match so that a second case name is noticed.
    std::optional<Kind> found;
    for (const auto &[kind, name] : caseNames) {
        if (!object.contains(QLatin1StringView(name)))
            continue;
        if (found)
            return jsonFailure(QStringLiteral("Invalid number of keys found, expected one."));
        found = kind;
    }
    if (!found)
        return jsonFailure(QStringLiteral("Invalid number of keys found, expected one."));

    // The case name also goes into errors from the payload, so they tell under which key the
    // reading failed.
    const JsonKey caseKey(caseName(*found));
    auto payload = JsonObjectReader::from(caseKey.valueIn(object));
    if (!payload)
        return std::unexpected(payload.error().under(caseKey.toString()));
    ReminderAnchor anchor;
    anchor.kind = *found;
    // Reads one identifier of the payload into `target`. On failure the target is left as it was
    // and the error is returned; an empty result means success.
    const auto readId = [&](const char *key, QUuid &target) -> std::optional<JsonError> {
        auto id = payload->required<QUuid>(key);
        if (!id)
            return id.error().under(caseKey.toString());
        target = *id;
        return std::nullopt;
    };
    std::optional<JsonError> error;
    if (anchor.kind == Kind::textRange) {
        error = readId("anchorID", anchor.id);
    } else if (anchor.kind == Kind::floatingChecklistItem) {
        error = readId("checklist", anchor.id);
        // The item is read only once the checklist has been, so the first error is not
        // overwritten.
        if (!error)
            error = readId("item", anchor.itemID);
    } else {
        error = readId("_0", anchor.id);
    }
    if (error)
        return std::unexpected(*error);
    return anchor;
}

// The payload follows the kind alone: an itemID set on any kind but floatingChecklistItem is not
// written, and is lost on a round trip.
QJsonValue Json<ReminderAnchor>::write(const ReminderAnchor &value)
{
    QJsonObject payload;
    if (value.kind == Kind::textRange) {
        payload.insert(QLatin1StringView("anchorID"), Json<QUuid>::write(value.id));
    } else if (value.kind == Kind::floatingChecklistItem) {
        payload.insert(QLatin1StringView("checklist"), Json<QUuid>::write(value.id));
        payload.insert(QLatin1StringView("item"), Json<QUuid>::write(value.itemID));
    } else {
        payload.insert(QLatin1StringView("_0"), Json<QUuid>::write(value.id));
    }
    return QJsonObject{{caseName(value.kind), payload}};
}

QString reminderAnchorPreviewText(const QString &text)
{
    const QString preview = text.simplified();
    // The length is counted in graphemes, so an emoji built from several code points is not cut
    // apart. 60 graphemes come back whole; 61 become 59 and the ellipsis, 60 in all.
    if (TextCharacters::graphemeCount(preview) < 61)
        return preview;
    return TextCharacters::leadingGraphemes(preview, 59) + QStringLiteral("…");
}

QString reminderAnchorKindLabel(ReminderAnchor::Kind kind)
{
    using Kind = ReminderAnchor::Kind;
    // The switch only picks the source text. QT_TRANSLATE_NOOP marks it for the translation tools
    // and returns it untouched; the lookup is the translate call at the end, whose context must
    // match the one in the macros.
    const char *name = "";
    switch (kind) {
    case Kind::textRange: name = QT_TRANSLATE_NOOP("ReminderAnchor", "Text"); break;
    case Kind::floatingImage: name = QT_TRANSLATE_NOOP("ReminderAnchor", "Image"); break;
    case Kind::floatingTable: name = QT_TRANSLATE_NOOP("ReminderAnchor", "Table"); break;
    case Kind::floatingChecklist: name = QT_TRANSLATE_NOOP("ReminderAnchor", "Checklist"); break;
    case Kind::floatingChecklistItem:
        name = QT_TRANSLATE_NOOP("ReminderAnchor", "Checklist Item");
        break;
    case Kind::floatingDivider: name = QT_TRANSLATE_NOOP("ReminderAnchor", "Divider"); break;
    case Kind::floatingTextBox: name = QT_TRANSLATE_NOOP("ReminderAnchor", "Text Box"); break;
    case Kind::floatingCodeBlock: name = QT_TRANSLATE_NOOP("ReminderAnchor", "Code Block"); break;
    case Kind::floatingVideo: name = QT_TRANSLATE_NOOP("ReminderAnchor", "Video"); break;
    case Kind::floatingFile: name = QT_TRANSLATE_NOOP("ReminderAnchor", "File"); break;
    case Kind::floatingNoteReference:
        name = QT_TRANSLATE_NOOP("ReminderAnchor", "Note Embed");
        break;
    case Kind::floatingFolderShortcut:
        name = QT_TRANSLATE_NOOP("ReminderAnchor", "Folder Embed");
        break;
    case Kind::floatingLinkPreview: name = QT_TRANSLATE_NOOP("ReminderAnchor", "Link"); break;
    case Kind::floatingContactCard: name = QT_TRANSLATE_NOOP("ReminderAnchor", "Contact"); break;
    }
    return QCoreApplication::translate("ReminderAnchor", name);
}

// Covers the same three fields that equality compares, so equal anchors hash alike.
size_t qHash(const ReminderAnchor &anchor, size_t seed)
{
    return qHashMulti(seed, int(anchor.kind), anchor.id, anchor.itemID);
}
