#pragma once

#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

// Keys typed before the text view they are for can take them, kept in the order they came.
class PendingEditorKeys
{
public:
    PendingEditorKeys();
    ~PendingEditorKeys();
    PendingEditorKeys(const PendingEditorKeys &) = delete;
    PendingEditorKeys &operator=(const PendingEditorKeys &) = delete;

    bool isEmpty() const { return m_keys.empty(); }
    // Kept as a key press, also when it is the shortcut override that comes before one.
    void keep(const QKeyEvent &key);
    // Sends the kept keys to `receiver`, oldest first, and forgets them; a key that closes the
    // receiver ends the delivery.
    void deliverTo(QWidget &receiver);
    void clear();

private:
    std::vector<std::unique_ptr<QKeyEvent>> m_keys;
};
