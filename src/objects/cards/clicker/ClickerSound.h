#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class QRandomGenerator;
class SoundPlayer;

// The click of a clicker card: one of up to three samples for a count going up ("Clicker Up
// 1.wav" to "… 3.wav"), another set for going down, picked at random but never the same
// sample twice in a row for one direction. The sets are looked up on the first click and kept.
class ClickerSound
{
public:
    static constexpr int samplesPerSet = 3;

    explicit ClickerSound(SoundPlayer &player, QString folder = QString(),
                          QRandomGenerator *random = nullptr);

    void play(bool up);

    // The program's clicker, playing through the shared player.
    static ClickerSound &shared();

private:
    struct SampleSet
    {
        QStringList paths;
        int lastPlayed = -1;
    };

    QStringList loadSampleSet(const QString &setName) const;
    QString pickSample(SampleSet &set);

    SoundPlayer &m_player;
    QString m_folder;
    QRandomGenerator *m_random;
    SampleSet m_up;
    SampleSet m_down;
    bool m_loaded = false;
};
