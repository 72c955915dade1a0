#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

class QLabel;
class QLineEdit;

// Keeps the unit row of the new-card form in step with the format: with currency the unit
// field is emptied, disabled and says "Not used with currency", and the field and its label
// fade to 0.45; back with numbers both come back at full strength, the field empty.
class ProgressSetupFormatWatcher final : public QObject
{
    Q_OBJECT

public:
    static constexpr double fadedOpacity = 0.45;

    ProgressSetupFormatWatcher(QLineEdit *unitField, QLabel *unitLabel, QObject *parent = nullptr);

    // The format pop-up's choice: 0 is Number, anything else Currency.
    void formatChanged(int index);

private:
    QPointer<QLineEdit> m_unitField;
    QPointer<QLabel> m_unitLabel;
};
