// What the current game was started as: its game mode and play kind, where
// the challenge list's cursor stood, whether the game ranks, whether it is
// the test play of a stage named at start-up, and the file a free play or a
// replay came from (the stage reads it again on every restart).
#pragma once

#include <string>

#include "data/game_path.h"

class cPlaySession {
public:
    int m_nGameMode = 0;        // 0 new story, 1 continued story, 2 challenge, 3 free play, 4 replay
    int m_nPlayKind = 0;        // 0 story, 1 challenge, 2 free play, 3 replay
    int m_nChallengeCursor = 0;
    int m_nChallengeTop = 0;
    int m_bRankingOn = 0;
    // A stage named at start-up is being played (the editor's test play:
    // unlimited lives, always ranked).
    int m_bDirectStart = 0;
    // The free-play or replay file: StartFreePlay remembers its own; the
    // replay entry of the title stores the replay's path (trust Player).
    std::string m_strFilePath;
    bool m_bVersioned = false;
    ePathTrust m_Trust = ePathTrust::GameData;
};
