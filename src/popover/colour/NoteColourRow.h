#pragma once

#include "model/appearance/NoteColorPickerSection.h"
#include "popover/shell/PopoverSection.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <optional>

class ColourSwatch;
class MirvoColorPicker;
class NoteColourPickerContent;
class NotePopoverHost;
struct FloatingShape;
struct NoteRecord;
class QAbstractButton;
class QLabel;
class SafePopover;
class ShapeColourPicker;
struct PopoverSnapshot;

// The popover's colour row: the seven paper swatches and the custom swatch (its picker holds
// the themes, saved and custom colours), the text colour swatch with its reset, and, when the
// popover opened for a shape that is not a sticker, that shape's swatch and reset. Every
// swatch's picker is a popover transient for the panel; colours apply at once.
class NoteColourRow : public PopoverSection
{
    Q_OBJECT

public:
    NoteColourRow(NotePopoverHost &host, const QUuid &noteID, std::optional<QUuid> shapeID,
                  QWidget *parent = nullptr);
    ~NoteColourRow() override;

    void refresh(const PopoverSnapshot &snapshot) override;

    QList<ColourSwatch *> paperSwatches() const { return m_papers; }
    ColourSwatch *customSwatch() const { return m_custom; }
    ColourSwatch *textSwatch() const { return m_text; }
    QAbstractButton *textResetButton() const { return m_textReset; }
    QWidget *shapeGroup() const { return m_shapeGroup; }
    ColourSwatch *shapeSwatch() const { return m_shape; }
    QAbstractButton *shapeResetButton() const { return m_shapeReset; }
    // The pickers while they are shown.
    NoteColourPickerContent *noteColourPicker() const;
    MirvoColorPicker *textColourPicker() const;
    ShapeColourPicker *shapeColourPicker() const;

private:
    enum class Picker { note, text, shape };

    void buildPaperGroup(QLayout &row);
    void buildShapeGroup(QLayout &row);
    void present(Picker picker, bool shown);
    void refreshPickers(const NoteRecord &note, bool darkMode);
    // The popover's shape in the note, unless it is gone or a sticker.
    const FloatingShape *selectedShape(const NoteRecord &note) const;

    NotePopoverHost &m_host;
    QUuid m_noteID;
    std::optional<QUuid> m_shapeID;
    QList<ColourSwatch *> m_papers;
    ColourSwatch *m_custom = nullptr;
    ColourSwatch *m_text = nullptr;
    QAbstractButton *m_textReset = nullptr;
    QWidget *m_shapeGroup = nullptr;
    ColourSwatch *m_shape = nullptr;
    QAbstractButton *m_shapeReset = nullptr;
    bool m_showing[3] = {};
    SafePopover *m_popovers[3] = {};
    NoteColorPickerSection m_noteSection = NoteColorPickerSection::Themes;
    QPointer<NoteColourPickerContent> m_noteContent;
    QPointer<MirvoColorPicker> m_textPicker;
    QPointer<ShapeColourPicker> m_shapePicker;
};
