// The ranking table as the menus and the result screen show it, and the
// ranking view: the nested loop that shows a registered ranking over the
// frozen stage.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/user/ranking_data.h"

struct DDSURFACEDATA;
struct cRuntime;
class cSystemData;

inline constexpr int kRankingBoxWidth = 270;
inline constexpr int kRankingBoxHeight = 350;
// What the genre switch hint under the box adds to the drawn height.
inline constexpr int kRankingHintHeight = 20;

// The table of `genre` in a 270 x 350 box at (x, y): the heading
// "ランキング    %s" with the genre's word, one 16-pixel row per valid row
// (place, name at +64, value right-aligned or the clear time as
// "mm:ss.hh" at +144), word 24 under the table when `modeKind` shows at least
// two genres, and the cursor mark on `cursorRow` (-1: none). The words and
// the genres shown are the system data's.
void DrawRanking(DDSURFACEDATA* dst, int x, int y, const cRankingData& ranking, int genre, int cursorRow,
                 int modeKind, const cSystemData& sys);

// "mm:ss.hh" of a clear time in 1/100 s (minutes at least two digits).
std::string ClearTimeText(int32_t hundredths);

// The ranking view (the nested loop of thRanking): each frame paces, reads
// player 1's keys, draws `drawFrame` and the table of the shown genre at
// (184, 64) with the mark on that genre's `markRows` entry, and presents,
// until decide (sound 1); button 4 shows the next shown genre (sound 6) when
// there are at least two. Ends early when the program closes. Runs on the
// calling thread when thRanking cannot start. Returns the genre shown last.
int RunRankingView(cRuntime& rt, const cRankingData& ranking, int genre, const int (&markRows)[RANKING_GENRE_COUNT],
                   const std::function<void(DDSURFACEDATA*)>& drawFrame);
