/*
 * Supplies the wording shared by several minis: a name for each kind, trimmed title and caption, a
 * styled caption, and the count of rows or items left out. The title and caption methods go
 * through one helper, so absent and blank text look the same to a caller, who can then fall back
 * to the kind's name. Nothing is kept between calls.
 */
#include "model/previews/minis/MiniTexts.h"

#include "model/previews/minis/MiniColors.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace MiniTexts {

namespace {

std::optional<QString> trimmed(const std::optional<QString> &field)
{
    if (!field)
        return std::nullopt;
    QString text = field->trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

QString kindName(StructuredCardPreview::Kind kind)
{
    using Kind = StructuredCardPreview::Kind;
    // The switch has no default, so a compiler that warns about unhandled enum values can point
    // out a newly added kind. The literals stay inside the translate calls, where Qt's extraction
    // tool can find them.
    switch (kind) {
    case Kind::table:
        return QCoreApplication::translate("FanCard", "Table");
    case Kind::checklist:
        return QCoreApplication::translate("FanCard", "Checklist");
    case Kind::shape:
        return QCoreApplication::translate("FanCard", "Shape");
    case Kind::folderShortcut:
        return QCoreApplication::translate("FanCard", "Folder");
    case Kind::divider:
        return QCoreApplication::translate("FanCard", "Divider");
    case Kind::video:
        return QCoreApplication::translate("FanCard", "Video");
    case Kind::noteEmbed:
        return QCoreApplication::translate("FanCard", "Note");
    case Kind::fileEmbed:
        return QCoreApplication::translate("FanCard", "File");
    case Kind::image:
        return QCoreApplication::translate("FanCard", "Image");
    case Kind::link:
        return QCoreApplication::translate("FanCard", "Link");
    case Kind::textBox:
        return QCoreApplication::translate("FanCard", "Text Box");
    case Kind::code:
        return QCoreApplication::translate("FanCard", "Code");
    case Kind::contact:
        return QCoreApplication::translate("FanCard", "Contact");
    case Kind::clicker:
        return QCoreApplication::translate("FanCard", "Clicker");
    case Kind::progress:
        return QCoreApplication::translate("FanCard", "Progress");
    case Kind::focusTimer:
        return QCoreApplication::translate("FanCard", "Focus Timer");
    case Kind::countdown:
        return QCoreApplication::translate("FanCard", "Countdown");
    case Kind::mindMap:
        return QCoreApplication::translate("FanCard", "Mind Map");
    case Kind::shortcut:
        return QCoreApplication::translate("FanCard", "Shortcut");
    }
    // Reached only by a value that matches no case above.
    return QCoreApplication::translate("FanCard", "Object");
}

std::optional<QString> trimmedTitle(const StructuredCardPreview &preview)
{
    return trimmed(preview.title);
}

std::optional<QString> trimmedCaption(const StructuredCardPreview &preview)
{
    return trimmed(preview.caption);
}

MiniCaption captionText(const MiniColorInputs &inputs, const QString &caption)
{
    // The fields are filled by position, so this must follow the member order of MiniCaption. The
    // caption is not trimmed here.
    return MiniCaption{caption, 10, true, MiniColors::captionAccent(inputs).withAlpha(0.6)};
}

int previewHiddenCount(const StructuredCardPreview &preview)
{
    qsizetype carried = preview.items.size();
    if (preview.kind == StructuredCardPreview::Kind::table) {
        carried = preview.rows.size();
        // The total row is not one of the counted rows. With 6 rows carried, one of them the
        // total, and a total count of 12, 12 - 5 gives 7 hidden. The test for an empty list keeps
        // the count from reaching -1, which would report one row too many.
        if (preview.tableHasTotalRow && carried > 0)
            --carried;
    }
    return int(std::max<qsizetype>(preview.totalCount - carried, 0));
}

} // namespace MiniTexts
