// Stand-in for the data manager's sound sources until the data manager exists: the same field names, each a
// source on this object with its shipped clip. When the data manager arrives these fields move into it and this
// class goes away.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Singleton.h"

namespace zorbalo {

class GameSoundsStandIn : public platform::Singleton<GameSoundsStandIn> {
public:
    // Creates the sources (loading their clips) and keeps this object across scene loads, as the data manager is.
    void Awake() override;

    platform::AudioSource* soundDefaultClick = nullptr; // the default button click
    platform::AudioSource* soundMatchEvent = nullptr;   // the general match-event notice
    platform::AudioSource* soundRedCard = nullptr;
    platform::AudioSource* soundWinner = nullptr;       // a title won
    platform::AudioSource* soundDivisionUp = nullptr;   // a promotion
    platform::AudioSource* soundInjury = nullptr;
    platform::AudioSource* soundGoal = nullptr;
    platform::AudioSource* musicMenu = nullptr;         // the start menu's music
    platform::AudioSource* musicTeamMain = nullptr;     // the club screen's music
    // The match engine plays a yellow-card sound that the data manager's own list lacks; it is kept here with
    // the others.
    platform::AudioSource* soundYellowCard = nullptr;

private:
    platform::AudioSource* AddSource(const char* clipName, bool loop);
};

} // namespace zorbalo
