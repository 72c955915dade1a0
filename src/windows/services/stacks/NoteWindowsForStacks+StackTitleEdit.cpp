#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "editor/title/EmbeddedTitleMetrics.h"
#include "editor/title/MirvoTitleField.h"
#include "model/appearance/ColorMath.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/TitleCommits.h"

namespace {

// The note's outline colours, which its title letters take in turn; empty without any.
QList<QColor> outlinePalette(const std::optional<NoteRecord> &record)
{
    QList<QColor> palette;
    if (const std::optional<QStringList> hexes = record ? record->outlineColors() : std::nullopt)
        for (const QString &hex : *hexes)
            palette.append(ColorMath::colorFromHex(hex).toQColor());
    return palette;
}

// The lift the embedded field gives its text while edited, so the two lie letter on letter.
constexpr double editingContentOffsetY = 3;

} // namespace

QLineEdit *NoteWindowsForStacks::makeStackTitleEditField(const QUuid &noteID, QWidget &parent)
{
    const auto *source = qobject_cast<const MirvoTitleField *>(noteTitleField(noteID));
    if (!source)
        return nullptr;
    auto *field = new MirvoTitleField(&parent);
    field->setObjectName(QStringLiteral("stack-title-edit-field"));
    field->setFont(source->font());
    field->setPalette(source->palette());
    field->setTitleAlignment(source->alignment());
    field->setPlaceholder(source->placeholderText(), source->placeholderColor());
    field->setText(source->text());
    field->setEditorContentOffsetY(editingContentOffsetY);
    field->setEditable(true);
    field->setTitleEditSession(true);
    const QList<QColor> palette = outlinePalette(m_store.noteByID(noteID));
    if (!palette.isEmpty()) {
        const auto colour = [field, palette] {
            field->setColorRuns(EmbeddedTitleMetrics::rainbowRuns(field->text(), palette));
        };
        connect(field, &MirvoTitleField::titleChanged, field, colour);
        colour();
    }
    field->show();
    return field;
}

void NoteWindowsForStacks::placeStackTitleEditCaret(QLineEdit &field, bool singleClick,
                                                    const std::optional<QPointF> &globalPoint)
{
    if (auto *title = qobject_cast<MirvoTitleField *>(&field))
        title->placeCaret(singleClick, globalPoint);
}

void NoteWindowsForStacks::writeEditedNoteTitle(const QUuid &noteID, const QString &title)
{
    // Whatever the note's own field still meant to write gives way to the edited title.
    m_titleCommits.takePendingTitleCommit(noteID);
    m_titleCommits.writeTitle(noteID, m_titleCommits.uniqueNoteTitle(title, noteID));
}
