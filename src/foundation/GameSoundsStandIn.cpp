// Which shipped sound file each of the game's sources plays.
#include "foundation/GameSoundsStandIn.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"

namespace zorbalo {

using platform::AudioClip;
using platform::AudioSource;

void GameSoundsStandIn::Awake() {
    if (!ClaimInstance()) return;
    platform::GameObject::DontDestroyOnLoad(gameObject());
    soundDefaultClick = AddSource("Audio/Effects/Click", false);
    soundMatchEvent = AddSource("Audio/Effects/MatchEvent", false);
    soundRedCard = AddSource("Audio/Effects/RedCard", false);
    soundWinner = AddSource("Audio/Effects/Winner", false);
    soundDivisionUp = AddSource("Audio/Effects/DivisionUp", false);
    soundInjury = AddSource("Audio/Effects/Injury", false);
    soundGoal = AddSource("Audio/Effects/Goal", false);
    musicMenu = AddSource("Audio/Music/Menu", true);
    musicTeamMain = AddSource("Audio/Music/TeamMain", true);
    soundYellowCard = AddSource("Audio/Effects/YellowCard", false);
}

AudioSource* GameSoundsStandIn::AddSource(const char* clipName, bool loop) {
    return gameObject()->AddComponent<AudioSource>(AudioClip::Load(clipName), loop);
}

} // namespace zorbalo
