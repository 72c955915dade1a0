#pragma once

#include <QtCore/QPointer>
#include <optional>

class NoteWindow;

// The blurred desktop behind a translucent or glass note. The blur is the compositor's, so it
// only shows through a window that is not opaque: while the blur is visible it makes its window
// non-opaque, and it puts the window's own setting back when it hides, moves to another window
// or goes away.
class NoteBackdropBlur
{
public:
    enum class Material { Popover, UnderWindowBackground };

    NoteBackdropBlur() = default;
    ~NoteBackdropBlur();
    NoteBackdropBlur(const NoteBackdropBlur &) = delete;
    NoteBackdropBlur &operator=(const NoteBackdropBlur &) = delete;

    // The blur's strength (non-finite counts as 0) and material.
    void update(double opacity, Material material);
    // The window the blur now lives in, or none.
    void moveToWindow(NoteWindow *window);
    // Puts the window back as it was.
    void dismantle();

    double alpha() const { return m_alpha; }
    bool isHidden() const { return !m_requiresTransparentWindow; }
    Material material() const { return m_material; }

private:
    void syncWindow();
    void restoreWindow();

    double m_alpha = 0;
    Material m_material = Material::UnderWindowBackground;
    bool m_requiresTransparentWindow = false;
    QPointer<NoteWindow> m_window;
    QPointer<NoteWindow> m_configuredWindow;
    std::optional<bool> m_originalWindowOpaque;
};
