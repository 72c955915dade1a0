/*
 * Builds the font controls once and sends what the user does straight to the host under the note's
 * id. The controls do not update the note's look themselves: refresh() reads a snapshot and sets
 * selection, enabling, tints and visibility from it. It also keeps the font choice and menu tint,
 * which the installed-font dropdown and the heading menu need when they open later. The size
 * slider is the exception to plain clicks, with separate calls for passing sizes and the settled
 * one.
 */
#include "popover/format/FontSection.h"

#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/appearance/fonts/PresetFont.h"
#include "model/popover/FormatPanelValues.h"
#include "platform/desktop/fonts/Fonts.h"
#include "popover/format/FontSizeSliderRow.h"
#include "popover/format/FormatPanelButton.h"
#include "popover/menus/TintedMenus.h"
#include "popover/shell/PopoverSnapshot.h"
#include "popover/surfaces/SectionCardView.h"
#include "widgets/pickers/InstalledFontDropdown.h"
#include "widgets/popovers/SafePopover.h"
#include "widgets/opacity/WidgetOpacity.h"
#include "windows/services/NotePopoverHost.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

namespace {

// The order is shared: the index here is also the index in m_presets, which refresh() uses to find
// the selected preset.
constexpr NoteFontStyle fontPanelPresets[] = {NoteFontStyle::System, NoteFontStyle::Rounded,
                                          NoteFontStyle::Serif, NoteFontStyle::Monospaced};

using FontPanelStyle = NotePopoverHost::TextStyle;

// One button of the format strip. An empty style marks the button that opens the heading menu
// instead of toggling a style.
struct FontPanelCommand
{
    const char *title;
    const char *symbol;
    std::optional<FontPanelStyle> style;
};

QLabel *fontPanelCaption(const QString &text, double points, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(Fonts::sized(label->font(), points));
    // Set as a palette role and not a fixed colour, so the caption follows a palette change.
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

FontSection::FontSection(NotePopoverHost &host, const QUuid &noteID, Scheduler &scheduler,
                         QWidget *parent)
    : PopoverSection(parent), m_host(host), m_noteID(noteID), m_scheduler(scheduler)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto *presets = new QWidget(this);
    buildPresetRow(*presets);
    column->addWidget(presets);

    auto *tools = new QWidget(this);
    auto *toolRow = new QHBoxLayout(tools);
    toolRow->setContentsMargins(0, 0, 0, 0);
    toolRow->setSpacing(8);
    m_moreFonts = new FormatPanelButton(FormatPanelButton::Look::card, tr("More Fonts…"),
                                        scheduler, tools);
    m_moreFonts->setFixedWidth(78 + 10);
    m_moreFonts->setAccessibleName(tr("More installed fonts"));
    // The popover reads and writes m_showingFontPicker through this pair, so the section and the
    // popover work from one flag.
    m_fontPicker = new SafePopover(
        *m_moreFonts,
        {[this] { return m_showingFontPicker; }, [this](bool shown) { m_showingFontPicker = shown; }},
        scheduler);
    connect(m_moreFonts, &QAbstractButton::clicked, this,
            [this] { showInstalledFontPicker(true); });
    toolRow->addWidget(m_moreFonts);
    // Has to run before the next lines, since it creates m_strip. The card starts as a child of
    // the section and moves into the tool row here.
    buildFormatStrip();
    m_strip->setParent(tools);
    toolRow->addWidget(m_strip);
    m_sizeRow = new FontSizeSliderRow(
        {[this](double points) { m_host.setNoteTextSize(m_noteID, points); },
         [this](double points) { m_host.previewNoteTextSize(m_noteID, points); }},
        tools);
    toolRow->addWidget(m_sizeRow, 1);
    column->addWidget(tools);

    m_missingFonts = fontPanelCaption({}, 11, this);
    m_missingFonts->setWordWrap(true);
    m_missingFonts->hide();
    column->addWidget(m_missingFonts);

    m_selectionRow = new QWidget(this);
    auto *selection = new QHBoxLayout(m_selectionRow);
    selection->setContentsMargins(0, 0, 0, 0);
    selection->setSpacing(8);
    selection->addWidget(fontPanelCaption(tr("Selection"), 11, m_selectionRow));
    // refresh() does not touch this text: the field starts at 18 and afterwards keeps what was
    // typed or last applied, not the size of the selected text.
    m_sizeField = new QLineEdit(QStringLiteral("18"), m_selectionRow);
    m_sizeField->setPlaceholderText(QStringLiteral("18"));
    m_sizeField->setAlignment(Qt::AlignCenter);
    m_sizeField->setFixedSize(42, 22);
    // No predictions or rewrites offered in a number field.
    m_sizeField->setInputMethodHints(Qt::ImhNoPredictiveText);
    // Only Return applies the size; leaving the field does nothing.
    connect(m_sizeField, &QLineEdit::returnPressed, this, &FontSection::commitSelectionSize);
    selection->addWidget(m_sizeField);
    selection->addWidget(fontPanelCaption(tr("pt"), 11, m_selectionRow));
    selection->addStretch(1);
    m_selectionRow->hide();
    column->addWidget(m_selectionRow);
}

// A size drag still under way commits while the section, whose host and note it uses, is whole.
FontSection::~FontSection()
{
    // The row is a child widget, destroyed only after this section's own members are gone, and its
    // destructor ends editing too. Ending it here empties the drag value, so that later call has
    // nothing to commit through the callbacks that capture this.
    m_sizeRow->endEditing();
}

void FontSection::buildPresetRow(QWidget &row)
{
    auto *layout = new QHBoxLayout(&row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    for (int index = 0; index < 4; ++index) {
        const NoteFontStyle style = fontPanelPresets[index];
        const NoteFontChoice choice = NoteFontChoice::forPreset(style);
        auto *button = new FormatPanelButton(FormatPanelButton::Look::preset, choice.displayName,
                                             m_scheduler, &row);
        button->setFont(presetSystemFont(style, 12, QFont::Medium));
        // The choice is captured by value because the loop's local is gone by the time of a click.
        connect(button, &QAbstractButton::clicked, this,
                [this, choice] { m_host.changeNoteFont(m_noteID, choice); });
        layout->addWidget(button);
        m_presets[index] = button;
    }
}

void FontSection::buildFormatStrip()
{
    // The order is that of m_formats. QT_TR_NOOP only marks the titles for translation; tr() looks
    // them up when the buttons are made.
    const FontPanelCommand commands[] = {
        {QT_TR_NOOP("Bold (⌘B)"), "bold", FontPanelStyle::bold},
        {QT_TR_NOOP("Italic (⌘I)"), "italic", FontPanelStyle::italic},
        {QT_TR_NOOP("Underline (⌘U)"), "underline", FontPanelStyle::underline},
        {QT_TR_NOOP("Strikethrough (⌘⇧X)"), "strikethrough", FontPanelStyle::strikethrough},
        {QT_TR_NOOP("Heading"), "textformat.size", std::nullopt},
    };
    auto *card = new SectionCardView(7, this);
    m_strip = card;
    auto *strip = new QHBoxLayout(card);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    for (int index = 0; index < 5; ++index) {
        const FontPanelCommand &command = commands[index];
        // Separators go between buttons only, so five buttons get four lines.
        if (index > 0) {
            auto *separator = new QWidget(card);
            separator->setFixedSize(1, 16);
            separator->setAutoFillBackground(true);
            QPalette line = separator->palette();
            QColor ink = line.color(QPalette::WindowText);
            ink.setAlphaF(0.1f);
            line.setColor(QPalette::Window, ink);
            separator->setPalette(line);
            strip->addWidget(separator, 0, Qt::AlignVCenter);
        }
        auto *button = new FormatPanelButton(FormatPanelButton::Look::symbol,
                                             QString::fromLatin1(command.symbol), m_scheduler, card);
        const QString title = tr(command.title);
        button->setToolTip(title);
        button->setAccessibleName(title);
        if (const std::optional<FontPanelStyle> style = command.style) {
            connect(button, &QAbstractButton::clicked, this,
                    [this, style] { m_host.toggleNoteTextStyle(m_noteID, *style); });
        } else {
            connect(button, &QAbstractButton::clicked, this,
                    [this] { TintedMenus::popUpAtPointer(*makeHeadingMenu()); });
        }
        strip->addWidget(button);
        m_formats[index] = button;
    }
    // Only while it dims: inside the popover's zone dimming, an effect of its own at rest would
    // be painted with a second painter.
    m_stripDimming = new QGraphicsOpacityEffect(card);
    m_stripDimming->setEnabled(false);
    card->setGraphicsEffect(m_stripDimming);
}

void FontSection::refresh(const PopoverSnapshot &snapshot)
{
    // Without a note the controls keep what they last showed.
    if (!snapshot.note)
        return;
    const NoteRecord &note = *snapshot.note;
    m_fontChoice = note.fontChoice;
    m_menuTint = snapshot.menuTint;
    const NoteFontChoice &choice = note.fontChoice;
    for (int index = 0; index < 4; ++index) {
        m_presets[index]->setAppearance(snapshot.darkAppearance, snapshot.accentTint);
        // A preset choice that names no preset counts as its fallback. An installed font selects
        // none of the four buttons, whatever its fallback is.
        m_presets[index]->setSelected(choice.source == NoteFontSource::SystemPreset &&
                                      choice.preset.value_or(choice.fallback) ==
                                          fontPanelPresets[index]);
    }
    const bool installed = choice.source == NoteFontSource::Installed;
    // The button carries the installed font's name while one is in use and goes back to its
    // general title for a preset.
    m_moreFonts->setText(installed ? choice.label() : tr("More Fonts…"));
    m_moreFonts->setSelected(installed);
    m_moreFonts->setAppearance(snapshot.darkAppearance, snapshot.accentTint);
    for (FormatPanelButton *button : m_formats)
        button->setAppearance(snapshot.darkAppearance, snapshot.accentTint);
    // Disabling stops the clicks and the effect shows it: the strip stands at 0.35 on a checklist
    // and at full opacity otherwise.
    m_strip->setEnabled(!note.isChecklist);
    WidgetOpacity::setEffectOpacity(*m_stripDimming, note.isChecklist ? 0.35 : 1);
    QColor sizeTint = snapshot.accentTint;
    sizeTint.setAlphaF(0.85f);
    m_sizeRow->setTint(sizeTint);
    m_sizeRow->setStoredValue(note.fontSize);
    // An absent notice clears the text as well as hiding the label, so no old font names stay
    // behind.
    m_missingFonts->setText(snapshot.missingFontsNotice.value_or(QString()));
    m_missingFonts->setVisible(snapshot.missingFontsNotice.has_value());
    m_selectionRow->setVisible(snapshot.hasTextSelection);
}

void FontSection::showInstalledFontPicker(bool shown)
{
    // Set before the update, so the popover's getter already agrees with the state asked for.
    m_showingFontPicker = shown;
    m_fontPicker->update(shown, Qt::BottomEdge, [this]() -> QWidget * {
        // Starts from the choice kept by the last refresh(), as no snapshot is at hand here.
        auto *dropdown = new InstalledFontDropdown(m_fontChoice);
        connect(dropdown, &InstalledFontDropdown::picked, this,
                [this](const NoteFontChoice &picked) {
                    // The font is applied before closing, while the dropdown that sent the
                    // reference is still in use.
                    m_host.changeNoteFont(m_noteID, picked);
                    showInstalledFontPicker(false);
                });
        return dropdown;
    });
}

QMenu *FontSection::makeHeadingMenu()
{
    // No check mark without a text view or over lines of mixed levels.
    const std::optional<HeadingState> state = m_host.noteHeadingState(m_noteID);
    QMenu *menu = TintedMenus::createMenu(this);
    // 0 stands for body text and comes last, below a separator. It becomes an empty heading, the
    // form the host and HeadingState take.
    for (const int level : {1, 2, 3, 0}) {
        if (level == 0)
            menu->addSeparator();
        const std::optional<int> heading = level ? std::optional(level) : std::nullopt;
        // An entry is checked only if all the lines share its level. Lines all at level 2 check
        // the second entry; a mix of 1 and 2 checks none, and so does a missing state.
        const bool checked = state && state->uniform && state->level == heading;
        TintedMenus::makeTintedMenuItem(
            *menu, HeadingState::title(heading),
            checked ? QStringLiteral("checkmark") : QString(), m_menuTint,
            [this, level] { applyHeading(level); }, m_scheduler);
    }
    // Comes after the loop because the widths can only be matched once every item is in the menu.
    TintedMenus::equalizeTintedMenuWidths(*menu);
    return menu;
}

void FontSection::applyHeading(int level)
{
    // Level 2 is passed on as 2, while 0 becomes an empty optional, which takes the heading away.
    const std::optional<int> heading = level ? std::optional(level) : std::nullopt;
    m_host.applyNoteHeading(m_noteID, heading);
}

void FontSection::commitSelectionSize()
{
    const std::optional<int> size = FormatPanelValues::selectionSize(m_sizeField->text());
    // Text that gives no size stays in the field for the user to correct, and the note is left
    // alone.
    if (!size)
        return;
    // Writes back the size as it was read, so the field shows the number that is really applied.
    m_sizeField->setText(QString::number(*size));
    m_host.applyNoteSelectionSize(m_noteID, *size);
}
