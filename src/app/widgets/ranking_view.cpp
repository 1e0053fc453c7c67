/*
 * Draws ranking tables and runs the ranking view as a nested frame loop. DrawRanking lays out one
 * genre's table in a fixed box, with ClearTimeText formatting clear times. RunRankingView packs
 * its arguments into a cViewJob and runs ViewLoop on thRanking, waiting for it to finish, or runs
 * it directly when that thread cannot start. ViewLoop paces each frame by the scene's frame rate,
 * reads a private copy of the player input, draws the caller's frame and the table onto the back
 * buffer and presents it. The loop ends on decide, a quit message, the frame limit or a surface
 * failure, and the genre it leaves in the job is returned.
 */
#include "app/widgets/ranking_view.h"

#include <algorithm>
#include <vector>

#include "app/frame/frame_services.h"
#include "app/frame/frame_timer.h"
#include "app/frame/game_audio.h"
#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "app/frame/window_state.h"
#include "app/play/play_session.h"
#include "app/play/ranking_services.h"
#include "core/close_request.h"
#include "core/log.h"
#include "core/thread.h"
#include "data/system_data.h"
#include "gfx/gfx_startup.h"
#include "host/host.h"
#include "input/input_system.h"
#include "text/sjis_text.h"

namespace {

constexpr int kHeadingY = 8;
constexpr int kFirstRowY = 32;
constexpr int kRowHeight = 16;
constexpr int kPlaceX = 16;
constexpr int kNameX = 64;
constexpr int kTimeX = 144;
constexpr int kValueRight = kRankingBoxWidth - 16;

}  // namespace

std::string ClearTimeText(int32_t hundredths) {
    // Negative times show as "00:00.00". For 12345 hundredths, 12345 / 6000 = 2 minutes, 123 % 60
    // = 3 seconds and 45 remain, giving "02:03.45"; past 99 minutes the minutes field widens.
    int32_t v = std::max<int32_t>(0, hundredths);
    std::string minutes = FormatText("%02d", v / 6000);
    std::string seconds = FormatText("%02d", v / 100 % 60);
    std::string rest = FormatText("%02d", v % 100);
    return FormatText("%s:%s.%s", minutes.c_str(), seconds.c_str(), rest.c_str());
}

void DrawRanking(DDSURFACEDATA* dst, int x, int y, const cRankingData& ranking, int genre, int cursorRow,
                 int modeKind, const cSystemData& sys) {
    cFont* font = AppFont(1);
    // A genre outside the table count draws nothing, not even the window.
    if (!dst || !font || genre < 0 || genre >= RANKING_GENRE_COUNT) return;
    font->DrawWindow(dst, x, y, kRankingBoxWidth, kRankingBoxHeight);
    static const std::string title = Utf8ToSjis("ランキング    ");
    std::string heading = title + GenreWord(sys, genre);
    font->DrawText(dst, x + kPlaceX, y + kHeadingY, heading.c_str());
    const cRankingTable& table = ranking.Table(genre);
    // Twenty rows fill the box; a longer table of an old file shows its head.
    int rows = std::min<int>(static_cast<int>(table.m_vecRows.size()),
                             (kRankingBoxHeight - kFirstRowY) / kRowHeight);
    for (int i = 0; i < rows; ++i) {
        const cRankingRow& row = table.m_vecRows[static_cast<size_t>(i)];
        // Invalid rows are skipped, but the following rows keep their own places and positions, so
        // a gap shows.
        if (!row.m_bValid) continue;
        int ry = y + kFirstRowY + kRowHeight * i;
        font->DrawTextF(dst, x + kPlaceX, ry, "%d", i + 1);
        font->DrawText(dst, x + kNameX, ry, row.m_strName.c_str());
        // Genre 2 shows a clear time at kTimeX. The other genres right-align the number at
        // kValueRight by subtracting its measured width.
        if (genre == 2) {
            font->DrawText(dst, x + kTimeX, ry, ClearTimeText(row.m_nValue).c_str());
        } else {
            std::string value = FormatText("%d", row.m_nValue);
            font->DrawText(dst, x + kValueRight - font->Measure(value.c_str()).cx, ry, value.c_str());
        }
    }
    if (ShownGenreCount(sys, modeKind) >= 2) {
        // The switch hint goes under the box: twenty rows leave no line free in it.
        font->DrawText(dst, x + kPlaceX, y + kRankingBoxHeight + 2, sys.Word(24).c_str());
    }
    // The mark uses the same row arithmetic as the rows, and only rows within the drawn count can
    // get it.
    if (cursorRow >= 0 && cursorRow < rows) {
        if (DDSURFACEDATA* sheet = SystemSurface(SS_ACCESSORY))
            DDBlt(dst, x, y + kFirstRowY + kRowHeight * cursorRow, 16, 16, sheet, 64, 0, 1);
    }
}

namespace {

// Everything ViewLoop needs, passed through the thread's single pointer argument. The loop writes
// genre, and RunRankingView reads it back afterwards.
struct cViewJob {
    cRuntime* runtime = nullptr;
    const cRankingData* ranking = nullptr;
    int genre = 0;
    const int* markRows = nullptr;
    const std::function<void(DDSURFACEDATA*)>* drawFrame = nullptr;
};

// Peeks messages until none are left or a WM_QUIT is seen; with no current thread it reports no
// quit.
bool QuitAsked() {
    cThread* self = cThread::Current();
    cThreadMessage message;
    while (self && self->PeekMessage(message))
        if (message.message == WM_QUIT) return true;
    return false;
}

int ViewLoop(void* argument) {
    cViewJob& job = *static_cast<cViewJob*>(argument);
    cRuntime& rt = *job.runtime;
    host::Host* h = host::TryGet();
    // Without a host, input or system data the view ends at once, showing nothing.
    if (!h || !rt.pInput || !rt.pSystemData) return 0;
    const cSystemData& sys = rt.System();
    int modeKind = RankingModeKind(rt.Session());
    // A private copy of the input: the stage's histories are not the view's.
    std::vector<cPlayerInput> players = rt.pInput->m_aPlayer;
    if (players.empty()) return 0;
    players[0].ResetState();
    // The button that opened the view is still down: it counts once released.
    players[0].m_bOneShot = 1;
    cFrameTimer timer;
    for (;;) {
        if (QuitAsked()) return 0;
        // A headless run at its last frame: the game loop closes the program.
        if (h->FrameLimitReached()) return 0;
        // While the program is inactive the loop waits 10 ms at a time, through the thread's
        // message wait when there is a current thread, and neither paces nor draws.
        if (!g_bActive.load()) {
            if (cThread* self = cThread::Current()) self->WaitMessage(10);
            else h->SleepMs(10);
            continue;
        }
        int rate = rt.Scenes().m_nFrameRate;
        while (!timer.Try(h->NowMs(), rate)) h->WaitUntilMs(timer.Due());
        h->BeginFrame();
        // A surface failure asks the program to close and ends the view.
        if (!FrameCheckSurfaces()) {
            PostCloseRequest();
            return 0;
        }
        rt.pInput->ReadFrame(players);
        cPlayerInput& input = players[0];
        input.ApplyRepeat();
        input.MakeOneShot(0);
        // Decide ends the view with sound 1 before this frame is drawn.
        if (input.m_wButton & 1u) {
            RequestSound(rt, 1);
            return 1;
        }
        if ((input.m_wButton & 8u) && ShownGenreCount(sys, modeKind) >= 2) {
            job.genre = NextShownGenre(sys, modeKind, job.genre);
            RequestSound(rt, 6);
        }
        DDSURFACEDATA* frame = DDBackBuffer();
        // An empty drawFrame leaves the back buffer as it was, and the table is drawn over it.
        if (*job.drawFrame) (*job.drawFrame)(frame);
        // markRows is indexed by the current genre, so each genre shows its own mark.
        DrawRanking(frame, 184, 64, *job.ranking, job.genre, job.markRows[job.genre], modeKind, sys);
        FramePresent(rt);
    }
}

}  // namespace

int RunRankingView(cRuntime& rt, const cRankingData& ranking, int genre, const int (&markRows)[RANKING_GENRE_COUNT],
                   const std::function<void(DDSURFACEDATA*)>& drawFrame) {
    cViewJob job;
    job.runtime = &rt;
    job.ranking = &ranking;
    // The clamp keeps the markRows lookup in the loop in range.
    job.genre = std::clamp(genre, 0, RANKING_GENRE_COUNT - 1);
    job.markRows = markRows;
    job.drawFrame = &drawFrame;
    // The game thread waits while the view runs: one user of the game state.
    if (thRanking.Start(ViewLoop, &job)) {
        thRanking.Join();
    } else {
        // The fallback runs the same loop on the calling thread, so the result is the same.
        ViewLoop(&job);
    }
    return job.genre;
}
