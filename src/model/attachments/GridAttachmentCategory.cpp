#include "model/attachments/GridAttachmentCategory.h"

#include "model/appearance/ColorMath.h"
#include "model/values/Rgb.h"

#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace GridAttachmentCategories {

namespace {

struct CategoryLook
{
    QStringView systemImage;
    QStringView fill;
    QStringView symbol;
};

CategoryLook categoryLook(GridAttachmentCategory category)
{
    using C = GridAttachmentCategory;
    switch (category) {
    case C::image:
        return {u"photo", u"F4F4F6", u"8B8B92"};
    case C::video:
        return {u"play.rectangle.fill", u"F4F4F6", u"8B8B92"};
    case C::audio:
        return {u"waveform", u"EDE7DA", u"5C5346"};
    case C::pdf:
        return {u"doc.richtext", u"F4D7D2", u"C24A3A"};
    case C::document:
        return {u"doc.text", u"DEEAF8", u"3D7AB8"};
    case C::spreadsheet:
    case C::table:
        return {u"tablecells", u"DCEDD4", u"4E9D5C"};
    case C::archive:
        return {u"doc.zipper", u"EAE2D4", u"6B5F4F"};
    case C::code:
        return {u"chevron.left.forwardslash.chevron.right", u"DDE4EE", u"566380"};
    case C::textBox:
        return {u"text.alignleft", u"EBEBED", u"5C6573"};
    case C::checklist:
        return {u"checklist", u"FBEAD0", u"C6892E"};
    case C::folder:
        return {u"folder.fill", u"E6E1F2", u"6A5BA8"};
    case C::shape:
        return {u"square.on.circle", u"E4ECF6", u"4B6E9A"};
    case C::contact:
        return {u"person.crop.circle.fill", u"DDE9E4", u"3E8E6E"};
    case C::link:
        return {u"link", u"D8E4F6", u"3D6FB8"};
    case C::noteEmbed:
        return {u"note.text", u"F6EBD8", u"B8823D"};
    case C::clicker:
        return {u"plusminus.circle", u"E9E3F4", u"7A5BA8"};
    case C::progress:
        return {u"chart.bar.fill", u"E3F0E8", u"3F7A5B"};
    case C::focusTimer:
        return {u"timer", u"FBE8DE", u"B0603A"};
    case C::countdown:
        return {u"timer", u"F4E3D8", u"C2703A"};
    case C::shortcut:
        return {u"bolt", u"E7E1F6", u"6B4FB8"};
    case C::mindMap:
        return {u"point.3.connected.trianglepath.dotted", u"E4ECF7", u"3D6597"};
    case C::other:
        break;
    }
    return {u"doc", u"E6E6E8", u"808088"};
}

// The extension sets, built on first use and shared read-only afterwards.
struct AttachmentExtensionSets
{
    QSet<QString> images{u"png"_s,  u"jpg"_s, u"jpeg"_s, u"gif"_s, u"heic"_s, u"heif"_s, u"webp"_s,
                         u"tiff"_s, u"tif"_s, u"bmp"_s,  u"svg"_s, u"ico"_s,  u"raw"_s};
    QSet<QString> videos{u"mp4"_s,  u"mov"_s, u"m4v"_s, u"avi"_s, u"mkv"_s,
                         u"webm"_s, u"wmv"_s, u"flv"_s, u"mpg"_s, u"mpeg"_s};
    QSet<QString> audio{u"mp3"_s,  u"m4a"_s, u"aac"_s,  u"wav"_s, u"aiff"_s,
                        u"flac"_s, u"ogg"_s, u"opus"_s, u"wma"_s};
    QSet<QString> spreadsheets{u"xlsx"_s, u"xls"_s,     u"xlsm"_s, u"csv"_s,
                               u"tsv"_s,  u"numbers"_s, u"ods"_s};
    QSet<QString> archives{u"zip"_s, u"rar"_s, u"7z"_s,  u"tar"_s,
                           u"gz"_s,  u"tgz"_s, u"bz2"_s, u"xz"_s};
    QSet<QString> code{u"swift"_s, u"py"_s,   u"js"_s,   u"jsx"_s,  u"ts"_s,  u"tsx"_s,
                       u"rb"_s,    u"go"_s,   u"rs"_s,   u"c"_s,    u"cpp"_s, u"h"_s,
                       u"hpp"_s,   u"java"_s, u"kt"_s,   u"cs"_s,   u"php"_s, u"html"_s,
                       u"css"_s,   u"scss"_s, u"sh"_s,   u"bash"_s, u"zsh"_s, u"json"_s,
                       u"yml"_s,   u"yaml"_s, u"toml"_s, u"xml"_s,  u"sql"_s};
    QSet<QString> documents{u"doc"_s, u"docx"_s,  u"rtf"_s, u"rtfd"_s, u"txt"_s,
                            u"md"_s,  u"pages"_s, u"odt"_s, u"key"_s,  u"keynote"_s,
                            u"ppt"_s, u"pptx"_s,  u"epub"_s};
};

const AttachmentExtensionSets &attachmentExtensionSets()
{
    static const AttachmentExtensionSets sets;
    return sets;
}

} // namespace

GridAttachmentCategory of(FloaterThumb::Kind kind, const std::optional<QString> &fileExtension)
{
    using K = FloaterThumb::Kind;
    using C = GridAttachmentCategory;
    switch (kind) {
    case K::image:
        return C::image;
    case K::video:
        return C::video;
    case K::audio:
        return C::audio;
    case K::file:
        return classify(fileExtension);
    case K::code:
        return C::code;
    case K::textBox:
        return C::textBox;
    case K::table:
        return C::table;
    case K::checklist:
        return C::checklist;
    case K::folder:
        return C::folder;
    case K::shape:
        return C::shape;
    case K::contact:
        return C::contact;
    case K::link:
        return C::link;
    case K::noteEmbed:
        return C::noteEmbed;
    case K::clicker:
        return C::clicker;
    case K::progress:
        return C::progress;
    case K::focusTimer:
        return C::focusTimer;
    case K::mindMap:
        return C::mindMap;
    case K::countdown:
        return C::countdown;
    case K::shortcut:
        return C::shortcut;
    }
    return C::other;
}

GridAttachmentCategory classify(const std::optional<QString> &fileExtension)
{
    using C = GridAttachmentCategory;
    if (!fileExtension)
        return C::other;
    QString extension = fileExtension->toLower();
    // One dot only: "..pdf" is no known extension.
    if (extension.startsWith(u'.'))
        extension.remove(0, 1);
    const AttachmentExtensionSets &sets = attachmentExtensionSets();
    if (sets.images.contains(extension))
        return C::image;
    if (sets.videos.contains(extension))
        return C::video;
    if (sets.audio.contains(extension))
        return C::audio;
    if (extension == u"pdf")
        return C::pdf;
    if (sets.spreadsheets.contains(extension))
        return C::spreadsheet;
    if (sets.archives.contains(extension))
        return C::archive;
    if (sets.code.contains(extension))
        return C::code;
    if (sets.documents.contains(extension))
        return C::document;
    return C::other;
}

QString systemImage(GridAttachmentCategory category)
{
    return categoryLook(category).systemImage.toString();
}

Rgb fillColor(GridAttachmentCategory category)
{
    return ColorMath::colorFromHex(categoryLook(category).fill);
}

Rgb symbolColor(GridAttachmentCategory category)
{
    return ColorMath::colorFromHex(categoryLook(category).symbol);
}

bool isVisualMedia(GridAttachmentCategory category)
{
    return category == GridAttachmentCategory::image || category == GridAttachmentCategory::video;
}

} // namespace GridAttachmentCategories
