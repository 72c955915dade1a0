/*
 * Builds a row of paper, text and optional shape swatches for one note and opens colour pickers
 * from it. A paper click goes straight to the host; the custom, text and shape swatches go through
 * present(), which records what is showing and hands the popover a builder for its content.
 * refresh() restates the swatches from the snapshot and passes the colours on to the pickers that
 * exist. The constructor must build the swatches before the popovers, which are anchored to them.
 */
#include "popover/colour/NoteColourRow.h"

#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "platform/desktop/fonts/Fonts.h"
#include "popover/colour/ColourSwatch.h"
#include "popover/colour/NoteColourPickerContent.h"
#include "popover/colour/ShapeColourPicker.h"
#include "popover/shell/PopoverSnapshot.h"
#include "popover/surfaces/PopoverSurfaces.h"
#include "store/NoteStore.h"
#include "widgets/color/MirvoColorPicker.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/popovers/SafePopover.h"
#include "windows/services/NotePopoverHost.h"

#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace {

constexpr int swatchDiameter = 20;
constexpr int shapeSwatchDiameter = 18;

// The small round arrow beside a custom text or shape colour.
class ColourResetButton final : public QAbstractButton
{
public:
    // The widget is 4 larger than the symbol, so 14 points give an 18 wide button with a margin of
    // 2 on each side.
    ColourResetButton(int points, QWidget *parent) : QAbstractButton(parent), m_points(points)
    {
        setFixedSize(points + 4, points + 4);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(QRectF(rect()).center() - QPointF(m_points / 2.0, m_points / 2.0),
                         QSizeF(m_points, m_points));
        SymbolRegistry::draw(painter, u"arrow.counterclockwise.circle.fill", box,
                             PopoverSurfaces::mutedInk(PopoverSurfaces::isDark(palette())));
    }

private:
    int m_points;
};

QLabel *smallLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(Fonts::system(11, QFont::Medium));
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

// The custom swatch's colour: the derived top of a valid custom colour, else the paper.
QString customSwatchHex(const NoteRecord &note, bool darkMode)
{
    // An invalid custom colour falls through to the paper, though refresh() still marks the custom
    // swatch as selected because it tests only for presence.
    if (const std::optional<QString> valid = note.validCustomColorHex())
        return NoteTheme::fromCustomHex(QString(*valid).remove(u'#')).topHex;
    if (darkMode)
        if (const std::optional<QString> dark = StickyPalette::darkPaperHex(note.color))
            return *dark;
    return StickyPalette::topHex(note.color);
}

QString selectedText(bool selected)
{
    return selected ? NoteColourRow::tr("Selected") : NoteColourRow::tr("Not selected");
}

} // namespace

// The shape id is settled here for the row's life: without one the shape group, its popover and
// its picker are not made.
NoteColourRow::NoteColourRow(NotePopoverHost &host, const QUuid &noteID,
                             std::optional<QUuid> shapeID, QWidget *parent)
    : PopoverSection(parent), m_host(host), m_noteID(noteID), m_shapeID(shapeID)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(10);
    buildPaperGroup(*row);

    auto *divider = new QWidget(this);
    divider->setFixedSize(1, 18);
    divider->setAttribute(Qt::WA_StyledBackground);
    divider->setStyleSheet(QStringLiteral("background: rgba(128, 128, 128, 0.3); border-radius: 0.5px;"));
    row->addSpacing(1);
    row->addWidget(divider);
    row->addSpacing(1);
    row->addWidget(smallLabel(tr("Text"), this));

    m_text = new ColourSwatch(ColourSwatch::Look::note, swatchDiameter, this);
    m_text->setAccessibleName(tr("Text color"));
    connect(m_text, &QAbstractButton::clicked, this, [this] { present(Picker::text, true); });
    row->addWidget(m_text);
    m_textReset = new ColourResetButton(14, this);
    m_textReset->setAccessibleName(tr("Reset Text Color"));
    m_textReset->setToolTip(tr("Reset to note's default text color"));
    m_textReset->setAccessibleDescription(tr("Resets to the note's default text color"));
    connect(m_textReset, &QAbstractButton::clicked, this,
            [this] { m_host.resetNoteTextColor(m_noteID); });
    row->addWidget(m_textReset);
    buildShapeGroup(*row);

    // The callback gives the popover the same entry point as the clicks, so a shown or hidden
    // state it reports reaches m_showing too.
    const auto popover = [this, &host](QWidget &anchor, Picker picker) {
        return new SafePopover(
            anchor, m_showing[int(picker)], [this, picker](bool shown) { present(picker, shown); },
            host.scheduler());
    };
    m_popovers[int(Picker::note)] = popover(*m_custom, Picker::note);
    m_popovers[int(Picker::text)] = popover(*m_text, Picker::text);
    if (m_shape)
        m_popovers[int(Picker::shape)] = popover(*m_shape, Picker::shape);
}

NoteColourRow::~NoteColourRow() = default;

NoteColourPickerContent *NoteColourRow::noteColourPicker() const
{
    return m_noteContent;
}

MirvoColorPicker *NoteColourRow::textColourPicker() const
{
    return m_textPicker;
}

ShapeColourPicker *NoteColourRow::shapeColourPicker() const
{
    return m_shapePicker;
}

void NoteColourRow::buildPaperGroup(QLayout &row)
{
    auto *group = new QWidget(this);
    auto *swatches = new QHBoxLayout(group);
    swatches->setContentsMargins(0, 0, 0, 0);
    swatches->setSpacing(0);
    // m_papers is filled in paperColors() order; refresh() pairs it by index with a new
    // paperColors() list, so both must keep the same order and length.
    for (const StickyColor paper : StickyPalette::paperColors()) {
        auto *swatch = new ColourSwatch(ColourSwatch::Look::note, swatchDiameter, group);
        swatch->setHex(StickyPalette::topHex(paper));
        swatch->setAccessibleName(tr("%1 note color").arg(StickyPalette::displayName(paper)));
        connect(swatch, &QAbstractButton::clicked, this,
                [this, paper] { m_host.setNoteColor(m_noteID, paper); });
        swatches->addWidget(swatch, 1, Qt::AlignCenter);
        m_papers.append(swatch);
    }
    m_custom = new ColourSwatch(ColourSwatch::Look::note, swatchDiameter, group);
    m_custom->setAccessibleName(tr("Custom note color"));
    connect(m_custom, &QAbstractButton::clicked, this, [this] { present(Picker::note, true); });
    swatches->addWidget(m_custom, 1, Qt::AlignCenter);
    row.addWidget(group);
}

void NoteColourRow::buildShapeGroup(QLayout &row)
{
    // Leaves the group's pointers unset, which the constructor and refresh() test before use.
    if (!m_shapeID)
        return;
    m_shapeGroup = new QWidget(this);
    auto *group = new QHBoxLayout(m_shapeGroup);
    group->setContentsMargins(8, 0, 0, 0);
    group->setSpacing(10);
    group->addWidget(smallLabel(tr("Shape"), m_shapeGroup));
    m_shape = new ColourSwatch(ColourSwatch::Look::shape, shapeSwatchDiameter, m_shapeGroup);
    m_shape->setAccessibleName(tr("Shape color"));
    connect(m_shape, &QAbstractButton::clicked, this, [this] { present(Picker::shape, true); });
    group->addWidget(m_shape);
    m_shapeReset = new ColourResetButton(15, m_shapeGroup);
    m_shapeReset->setAccessibleName(tr("Reset Shape Color"));
    m_shapeReset->setToolTip(tr("Reset to note's text color"));
    // Passing no colour clears the shape's own one, after which refresh() shows the text colour in
    // its place. The id can be dereferenced because the group is built only with one.
    connect(m_shapeReset, &QAbstractButton::clicked, this, [this] {
        m_host.setShapeColor(m_noteID, *m_shapeID, std::nullopt, true);
    });
    group->addWidget(m_shapeReset);
    row.addWidget(m_shapeGroup);
}

// The pointer leads into the note's own list, so it is valid only while that note is alive and its
// shapes unchanged. It is null without a shape id, when no shape in the note has that id, and for
// an emoji, which gets no colour control here.
const FloatingShape *NoteColourRow::selectedShape(const NoteRecord &note) const
{
    if (!m_shapeID)
        return nullptr;
    for (const FloatingShape &shape : note.floatingShapes)
        if (shape.id == *m_shapeID)
            return shape.kind == FloatingShapeKind::emoji ? nullptr : &shape;
    return nullptr;
}

// Serves both the swatch clicks and the popover's own callback. The state is recorded first, so
// refresh() can tell an open shape picker from a closed one; then the popover is updated with a
// builder for its content.
void NoteColourRow::present(Picker picker, bool shown)
{
    const int index = int(picker);
    m_showing[index] = shown;
    SafePopover *popover = m_popovers[index];
    if (!popover)
        return;
    const Qt::Edge edge = picker == Picker::note ? Qt::BottomEdge : Qt::TopEdge;
    popover->update(shown, edge, [this, picker]() -> QWidget * {
        // Read when the content is built, not when the row is made, so a picker starts from the
        // current note.
        NoteStore &store = m_host.store();
        const std::optional<NoteRecord> note = store.noteByID(m_noteID);
        const bool darkMode = store.preferences().isDarkMode;
        switch (picker) {
        case Picker::note: {
            // m_noteSection belongs to the row and outlasts the content, so a rebuilt picker
            // starts at the section chosen last.
            auto *content = new NoteColourPickerContent(m_host, m_noteID, m_noteSection);
            connect(content, &NoteColourPickerContent::sectionChosen, this,
                    [this](NoteColorPickerSection section) { m_noteSection = section; });
            m_noteContent = content;
            return content;
        }
        case Picker::text: {
            auto *content = new MirvoColorPicker(MirvoColorPicker::Layout::Compact);
            content->setSavedHexes({});
            const QUuid id = m_noteID;
            connect(content, &MirvoColorPicker::hexChanged, this, [&store, id](const QString &hex) {
                // Not content: the store stamps only the note's modification date.
                store.updateNote(id, true,
                                 [&hex](NoteRecord &record) { record.customTextColorHex = hex; });
            });
            m_textPicker = content;
            break;
        }
        case Picker::shape:
            m_shapePicker = new ShapeColourPicker(m_host, m_noteID, *m_shapeID);
            break;
        }
        // A text or shape picker is given its colour here, once its pointer is stored; without the
        // note it keeps its initial one.
        if (note)
            refreshPickers(*note, darkMode);
        // The note case has returned, leaving two; the casts give both arms of the conditional the
        // common type it needs.
        return picker == Picker::text ? static_cast<QWidget *>(m_textPicker.data())
                                      : static_cast<QWidget *>(m_shapePicker.data());
    });
}

void NoteColourRow::refresh(const PopoverSnapshot &snapshot)
{
    // Without a note the row keeps what it last showed.
    if (!snapshot.note)
        return;
    const NoteRecord &note = *snapshot.note;
    // Two kinds of dark are in play: this preference picks the note's paper and text colours,
    // while the snapshot's darkAppearance picks the swatches' own inks.
    const bool darkMode = m_host.store().preferences().isDarkMode;
    const QList<StickyColor> papers = StickyPalette::paperColors();
    const bool isCustom = note.customColorHex.has_value();
    for (qsizetype index = 0; index < m_papers.size(); ++index) {
        ColourSwatch *swatch = m_papers.at(index);
        // A custom colour takes the selection from every paper, even though note.color still holds
        // one: with both set only the custom swatch is ringed.
        const bool selected = !isCustom && note.color == papers.at(index);
        swatch->setSelected(selected);
        swatch->setTint(snapshot.accentTint);
        swatch->setDark(snapshot.darkAppearance);
        swatch->setAccessibleDescription(selectedText(selected));
    }

    m_custom->setSelected(isCustom);
    m_custom->setTint(snapshot.accentTint);
    m_custom->setDark(snapshot.darkAppearance);
    // Left empty without a custom colour, so the swatch draws its palette placeholder.
    const std::optional<QString> customHex =
        isCustom ? std::optional(customSwatchHex(note, darkMode)) : std::nullopt;
    m_custom->setHex(customHex);
    m_custom->setAccessibleDescription(customHex ? tr("Selected, #%1").arg(*customHex)
                                                 : selectedText(false));

    const QString textHex = note.textColorHex(darkMode);
    const bool customText = note.customTextColorHex.has_value();
    // The colour in effect, custom or default. No selection or tint is set on this swatch, so it
    // draws no halo or selection ring.
    m_text->setHex(textHex);
    m_text->setOutlineHexes(note.outlineColors());
    m_text->setDark(snapshot.darkAppearance);
    m_text->setAccessibleDescription(
        (customText ? tr("Custom, #%1") : tr("Default, #%1")).arg(textHex));
    m_text->setToolTip(customText ? tr("Custom text color: click to change")
                                  : tr("Default text color: click to change"));
    m_textReset->setVisible(customText);

    if (m_shapeGroup) {
        const FloatingShape *shape = selectedShape(note);
        m_shapeGroup->setVisible(shape);
        if (shape) {
            const bool customShape = shape->colorHex.has_value();
            // A shape without its own colour takes the text colour: with none set and a text
            // colour of 202020, the swatch shows 202020 and is described as default.
            const QString shown = shape->colorHex.value_or(textHex);
            m_shape->setHex(shown);
            m_shape->setAccessibleDescription(
                (customShape ? tr("Custom, #%1") : tr("Default, #%1")).arg(shown));
            m_shape->setToolTip(customShape ? tr("Custom shape color: click to change")
                                            : tr("Default shape color: click to change"));
            m_shapeReset->setVisible(customShape);
        } else if (m_showing[int(Picker::shape)]) {
            // The swatch anchoring this popover has just been hidden with its group, so the picker
            // is closed too.
            present(Picker::shape, false);
        }
    }
    refreshPickers(note, darkMode);
}

void NoteColourRow::refreshPickers(const NoteRecord &note, bool darkMode)
{
    // A picker exists only once its popover has asked for content, so each is tested. This one
    // reads the store itself and needs neither argument.
    if (m_noteContent)
        m_noteContent->refresh();
    if (m_textPicker)
        m_textPicker->setHex(note.textColorHex(darkMode));
    if (m_shapePicker) {
        const FloatingShape *shape = selectedShape(note);
        // The null test comes first, as the shape may have gone while its picker is still there.
        m_shapePicker->setHex(shape && shape->colorHex ? *shape->colorHex
                                                       : note.textColorHex(darkMode));
    }
}
