#pragma once

// The note's defaults for its text as the editor bridge keeps them on one text view: whether
// the base font is bold or italic, the size the text sizes scale from, and whether new lines
// start as checklist or bullet items. Owned by the view.
class NoteTextDefaults
{
public:
    bool baseFontIsBold() const { return m_baseFontIsBold; }
    void setBaseFontIsBold(bool bold) { m_baseFontIsBold = bold; }
    bool baseFontIsItalic() const { return m_baseFontIsItalic; }
    void setBaseFontIsItalic(bool italic) { m_baseFontIsItalic = italic; }
    double fontScaleBase() const { return m_fontScaleBase; }
    void setFontScaleBase(double points) { m_fontScaleBase = points; }
    bool isChecklistMode() const { return m_checklistMode; }
    void setChecklistMode(bool on) { m_checklistMode = on; }
    bool isBulletListMode() const { return m_bulletListMode; }
    void setBulletListMode(bool on) { m_bulletListMode = on; }

private:
    bool m_baseFontIsBold = false;
    bool m_baseFontIsItalic = false;
    double m_fontScaleBase = 18;
    bool m_checklistMode = false;
    bool m_bulletListMode = false;
};
