/*
 * Moves an RtfdPackage between memory, one flat block of bytes and a folder on disk. The flat
 * reader walks length-prefixed entries through a bounds-checked cursor and returns an error at the
 * first entry that breaks a rule. Both readers apply the caller's limits and require the text
 * entry, while isValidEntryName() is the shared gate for names coming from bytes or folders and
 * for names about to become file paths. Serializing sorts the entries, so equal packages give
 * equal bytes.
 */
#include "model/richtext/rtf/RtfdPackage.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStringDecoder>
#include <QtCore/QtEndian>
#include <algorithm>

namespace {

constexpr QByteArrayView magic("rtfd");

void appendU32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Reads forward through the data without copying it: the views that bytes() returns point into the
// caller's buffer and must not outlive it. A failed read leaves the position where it was.
class Cursor
{
public:
    explicit Cursor(QByteArrayView data) : m_data(data) {}

    qsizetype remaining() const { return m_data.size() - m_position; }

    std::optional<quint32> u32()
    {
        if (remaining() < 4)
            return std::nullopt;
        const quint32 value = qFromLittleEndian<quint32>(m_data.data() + m_position);
        m_position += 4;
        return value;
    }

    std::optional<QByteArrayView> bytes(quint32 count)
    {
        // Compared with what remains rather than added to the position, and widened to 64 bits, so
        // a length near 4 GiB cannot wrap round and pass.
        if (qint64(count) > remaining())
            return std::nullopt;
        const QByteArrayView view = m_data.sliced(m_position, count);
        m_position += count;
        return view;
    }

private:
    QByteArrayView m_data;
    qsizetype m_position = 0;
};

// Malformed bytes must fail here; a lenient decoder would turn them into replacement characters,
// and two different names could become the same one. The stateless flag makes a sequence cut off
// at the end count as an error too.
std::optional<QString> strictUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

bool RtfdPackage::isValidEntryName(QStringView name, int maxBytes)
{
    // Two dots are refused anywhere, so "a..b" is invalid as well. The length is measured in UTF-8
    // bytes, not characters: "é" counts as two.
    return !name.isEmpty() && name != u"." && !name.contains(QLatin1Char('/')) &&
           !name.contains(u"..") && !name.contains(QChar(0)) && name.toUtf8().size() <= maxBytes;
}

QByteArray RtfdPackage::serialized() const
{
    QList<std::pair<QByteArray, const QByteArray *>> entries;
    entries.reserve(files.size());
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        entries.append({it.key().toUtf8(), &it.value()});
    // The map's own order is by UTF-16 units, which differs from UTF-8 byte order beyond the basic
    // plane: U+1F600 sorts before U+FF5E in the map but after it here.
    std::sort(entries.begin(), entries.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });

    QByteArray out;
    // Twelve bytes of header (magic, version, count) and eight per entry for its two lengths. With
    // 100 bytes of RTF and a 10-byte "a.png" that is 12 + 8 + 7 + 100 + 8 + 5 + 10 = 150.
    qsizetype total = 12 + 8 + textEntryName.size() + rtf.size();
    for (const auto &[name, data] : entries)
        total += 8 + name.size() + data->size();
    out.reserve(total);
    out.append(magic);
    appendU32(out, version);
    appendU32(out, quint32(entries.size() + 1));
    const auto appendEntry = [&out](QByteArrayView name, const QByteArray &data) {
        appendU32(out, quint32(name.size()));
        out.append(name);
        appendU32(out, quint32(data.size()));
        out.append(data);
    };
    appendEntry(QByteArrayView(textEntryName.data(), textEntryName.size()), rtf);
    for (const auto &[name, data] : entries)
        appendEntry(name, *data);
    return out;
}

std::expected<RtfdPackage, RichTextError> RtfdPackage::fromSerialized(QByteArrayView data,
                                                                      const RichTextLimits &limits)
{
    if (data.size() > limits.maxPackageBytes)
        return std::unexpected(RichTextError::TooLarge);
    if (!data.startsWith(magic))
        return std::unexpected(RichTextError::NotRtfd);
    Cursor cursor(data.sliced(magic.size()));
    const auto format = cursor.u32();
    const auto count = cursor.u32();
    if (!format || !count)
        return std::unexpected(RichTextError::Truncated);
    if (*format != version)
        return std::unexpected(RichTextError::UnsupportedVersion);
    // The extra one is the text entry, which does not count against the attachment limit.
    if (qint64(*count) > qint64(limits.maxEntries) + 1)
        return std::unexpected(RichTextError::TooManyEntries);

    RtfdPackage package;
    bool hasText = false;
    for (quint32 i = 0; i < *count; ++i) {
        const auto nameLength = cursor.u32();
        if (!nameLength)
            return std::unexpected(RichTextError::Truncated);
        if (*nameLength > quint32(limits.maxEntryNameBytes))
            return std::unexpected(RichTextError::BadEntryName);
        const auto nameBytes = cursor.bytes(*nameLength);
        // Each read runs only if the one before it succeeded, so the single test of contents
        // covers a cut-off name, length or data.
        const auto dataLength = nameBytes ? cursor.u32() : std::nullopt;
        const auto contents = dataLength ? cursor.bytes(*dataLength) : std::nullopt;
        if (!contents)
            return std::unexpected(RichTextError::Truncated);
        const auto name = strictUtf8(*nameBytes);
        if (!name || !isValidEntryName(*name, limits.maxEntryNameBytes))
            return std::unexpected(RichTextError::BadEntryName);
        // The text entry is recognised by name, so it may stand at any position in the block.
        if (*name == textEntryName) {
            if (hasText)
                return std::unexpected(RichTextError::DuplicateEntry);
            hasText = true;
            package.rtf = contents->toByteArray();
        } else {
            // Checked first because insert() would silently replace the earlier file of that name.
            if (package.files.contains(*name))
                return std::unexpected(RichTextError::DuplicateEntry);
            package.files.insert(*name, contents->toByteArray());
        }
    }
    if (!hasText)
        return std::unexpected(RichTextError::MissingText);
    return package;
}

std::expected<void, RichTextError> RtfdPackage::writeFolder(const QString &path) const
{
    if (!QDir().mkpath(path))
        return std::unexpected(RichTextError::FileSystem);
    const QDir folder(path);
    const auto writeFile = [&folder](const QString &name, const QByteArray &data) {
        if (!isValidEntryName(name))
            return false;
        // QSaveFile replaces the target only on commit(), so a failed write leaves an existing
        // file of that name as it was. This holds per file, not for the folder as a whole.
        QSaveFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
    };
    if (!writeFile(textEntryName, rtf))
        return std::unexpected(RichTextError::FileSystem);
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // A file keyed "TXT.rtf" would overwrite the text that was just written.
        if (it.key() == textEntryName || !writeFile(it.key(), it.value()))
            return std::unexpected(RichTextError::FileSystem);
    }
    return {};
}

std::expected<RtfdPackage, RichTextError> RtfdPackage::readFolder(const QString &path,
                                                                  const RichTextLimits &limits)
{
    const QDir folder(path);
    if (!folder.exists())
        return std::unexpected(RichTextError::FileSystem);
    const QFileInfoList entries = folder.entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // Counted before the loop filters, so links and badly named files use up the limit too.
    if (entries.size() > qint64(limits.maxEntries) + 1)
        return std::unexpected(RichTextError::TooManyEntries);
    RtfdPackage package;
    bool hasText = false;
    // Shared by the text and the attachments: with a limit of 100 bytes, a 60-byte file leaves 40,
    // and a following 50-byte file is refused.
    qint64 budget = limits.maxPackageBytes;
    for (const QFileInfo &info : entries) {
        if (info.isSymLink() || !info.isFile() ||
            !isValidEntryName(info.fileName(), limits.maxEntryNameBytes))
            continue;
        if (info.size() > budget)
            return std::unexpected(RichTextError::TooLarge);
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return std::unexpected(RichTextError::FileSystem);
        // The file may have grown since it was listed.
        QByteArray data = file.read(budget + 1);
        // At most one byte beyond the budget was requested, which is enough to tell that the file
        // is too large without loading the rest.
        if (data.size() > budget)
            return std::unexpected(RichTextError::TooLarge);
        budget -= data.size();
        if (info.fileName() == textEntryName) {
            package.rtf = std::move(data);
            hasText = true;
        } else {
            package.files.insert(info.fileName(), std::move(data));
        }
    }
    if (!hasText)
        return std::unexpected(RichTextError::MissingText);
    return package;
}
