#include "objects/cards/clicker/ClickerSound.h"

#include "objects/cards/SoundPlayer.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>

ClickerSound::ClickerSound(SoundPlayer &player, QString folder, QRandomGenerator *random)
    : m_player(player), m_folder(folder.isEmpty() ? QString::fromLatin1(SoundPlayer::resourceFolder)
                                                  : std::move(folder)),
      m_random(random ? random : QRandomGenerator::global())
{}

namespace {

// The program's player as it is at each click, so a player lent later is heard too.
class SharedPlayerOfTheMoment final : public SoundPlayer
{
public:
    void play(const QString &path) override { SoundPlayer::shared().play(path); }
};

} // namespace

ClickerSound &ClickerSound::shared()
{
    static SharedPlayerOfTheMoment player;
    static ClickerSound clicker(player);
    return clicker;
}

void ClickerSound::play(bool up)
{
    // Once: a set that came out empty stays silent rather than be looked for on every click.
    if (!std::exchange(m_loaded, true)) {
        m_up.paths = loadSampleSet(QStringLiteral("Clicker Up"));
        m_down.paths = loadSampleSet(QStringLiteral("Clicker Down"));
    }
    SampleSet &set = up ? m_up : m_down;
    if (!set.paths.isEmpty())
        m_player.play(pickSample(set));
}

QStringList ClickerSound::loadSampleSet(const QString &setName) const
{
    QStringList paths;
    for (int number = 1; number <= samplesPerSet; ++number) {
        const QString path = QStringLiteral("%1/%2 %3.wav").arg(m_folder, setName).arg(number);
        if (QFileInfo::exists(path))
            paths.append(path);
    }
    return paths;
}

QString ClickerSound::pickSample(SampleSet &set)
{
    const int count = int(set.paths.size());
    int index = int(m_random->bounded(count));
    if (count > 1 && index == set.lastPlayed)
        index = (index + 1) % count;
    set.lastPlayed = index;
    return set.paths.at(index);
}
