/*
 * Builds fixtures for the note record tests: four kinds of attachment and one richly filled note.
 * The attachments and the nested records with many keys go through their own JSON readers, while
 * plain fields are assigned directly. Numbered ids tie the pieces together, so an id or text
 * changed in one place may have to change in another.
 */
#include "NoteRecordTestSupport.h"

namespace NoteTesting {

namespace {

QJsonObject attachmentJson(const QUuid &id, const QString &extension, const char *filename)
{
    // The file name is the stem, a dot and the extension: "clip" with "mov" gives "clip.mov". The
    // explicit QString makes the concatenation a finished string even when QStringBuilder is
    // enabled.
    return QJsonObject{
        {QStringLiteral("id"), Identifier::text(id)},
        {QStringLiteral("fileExtension"), extension},
        {QStringLiteral("filename"), QString(QString::fromLatin1(filename) + u'.' + extension)}};
}

} // namespace

FloatingImage image(const QUuid &id, const QString &extension)
{
    return decoded<FloatingImage>(attachmentJson(id, extension, "image"));
}

FloatingVideo video(const QUuid &id, const QString &extension)
{
    return decoded<FloatingVideo>(attachmentJson(id, extension, "clip"));
}

FileAttachment fileChip(const QUuid &id, const QString &extension)
{
    return decoded<FileAttachment>(attachmentJson(id, extension, "chip"));
}

FloatingFileAttachment fileCard(const QUuid &id, const QString &extension)
{
    return decoded<FloatingFileAttachment>(attachmentJson(id, extension, "card"));
}

NoteRecord fullNote()
{
    NoteRecord note;
    note.id = uuid(1);
    note.title = QStringLiteral("Groceries");
    note.text = QStringLiteral("milk \uFFFC eggs\nbread");
    // The length is passed because the data holds a zero byte: four letters and two bytes make 6,
    // whereas a length found by scanning would stop at 4.
    note.richTextDataV2 = QByteArray("rtfd\x00\x01", 6);
    note.color = StickyColor::Biolume;
    note.opacity = 0.75;
    note.textOpacity = 0.5;
    note.isTextOpacityLinked = false;
    note.fontSize = 21.5;
    note.isFloating = true;
    note.isPinned = true;
    note.isCollapsed = true;
    // The ids are in descending order, so a copy or round trip that sorted them would differ.
    note.folderIDs = {uuid(30), uuid(20)};
    note.modifiedAt = Date(734567890.25);
    note.contentEditedAt = Date(734567800.5);
    note.lastViewedAt = Date(734567999.125);
    note.frame = Rect(12.5, -40, 320, 480.25);
    note.fontStyle = NoteFontStyle::Serif;
    note.fontChoice = NoteFontChoice::forPreset(NoteFontStyle::Serif);
    // The leading space, the hash and the lowercase letters make this differ from the plain form
    // below, so tidying the string on the way would show.
    note.customColorHex = QStringLiteral(" #ab12cd");
    note.lastCustomColorHex = QStringLiteral("AB12CD");
    note.customTextColorHex = QStringLiteral("112233");

    note.floatingImages = {image(uuid(40), QStringLiteral("png"))};
    // The caption is set afterwards because the shared attachment JSON carries just id, extension
    // and file name.
    note.floatingImages[0].caption = QStringLiteral("Receipt");
    note.fileAttachments = {fileChip(uuid(41), QStringLiteral("pdf"))};
    note.floatingVideos = {video(uuid(42), QStringLiteral("mov"))};
    note.floatingFileAttachments = {fileCard(uuid(43), QStringLiteral("zip"))};

    note.inlineChecklists = {decoded<InlineChecklist>(object(R"({
        "id": "00000000-0000-0000-0000-000000000050", "createdAt": 1, "modifiedAt": 2,
        "items": [{"id": "00000000-0000-0000-0000-000000000501", "text": "milk"},
                  {"id": "00000000-0000-0000-0000-000000000502", "text": "eggs"}]})"))};
    note.liveCalcs = {decoded<LiveCalc>(object(R"({
        "id": "00000000-0000-0000-0000-000000000051", "location": 0, "length": 3,
        "expression": "2+2", "snapshot": "4", "kind": "stored"})"))};
    // The run's string repeats the first four characters of the note's text, "milk"; change them
    // together.
    note.fontRuns = {FontRun{0, 4, NoteFontChoice::forPreset(NoteFontStyle::Monospaced),
                             QStringLiteral("milk")}};
    note.headingRuns = QList<HeadingRun>{};
    note.previewBodyText = QStringLiteral("milk eggs");
    note.previewGeneratedAt = Date(734567000);
    note.inlineKeywords = {decoded<InlineKeyword>(object(R"({
        "id": "00000000-0000-0000-0000-000000000052", "term": "shop", "location": 0,
        "length": 4, "createdAt": 3})"))};
    // The anchor's id ends in 40, the id given to the floating image above, so the reminder points
    // at an attachment this note has.
    note.reminders = {decoded<NoteReminder>(object(R"({
        "id": "00000000-0000-0000-0000-000000000053", "inlineSourceText": "tomorrow at 9",
        "anchor": {"floatingImage": {"_0": "00000000-0000-0000-0000-000000000040"}}})"))};
    return note;
}

} // namespace NoteTesting
