/*
 * Plays the briefing theme at the start and keeps its source, so that entering Game can stop it
 * before the main theme begins.
 */
#include "tapgame/games/ClassicGame.h"

namespace tapgame {

void ClassicGame::OnStart() {
    if (m_musicCollection) m_briefing = AudioSources()->PlayMusic(m_musicCollection->BriefingTheme());
}

void ClassicGame::OnCustomChangeGameState(MainGameState a_state) {
    if (a_state != MainGameState::Game) return;
    if (m_briefing) m_briefing->Stop();
    if (m_musicCollection) (void)AudioSources()->PlayMusic(m_musicCollection->MusicMain());
}

} // namespace tapgame
