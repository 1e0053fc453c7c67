/*
 * Marks the sub-steps of a frame that test shots against characters, spreading `level` marks
 * evenly over the frame.
 */
#include "stage/world/shot_check_schedule.h"

#include <cmath>

std::vector<int> BuildShotCheckSchedule(int level, int substeps) {
    if (substeps < 1) substeps = 1;
    std::vector<int> s(static_cast<size_t>(substeps), 0);
    if (level <= 0) {
        s.assign(s.size(), 1);
        return s;
    }
    if (level > 1000) level = 1000;  // the loop below runs about `level` times
    const double step = static_cast<double>(substeps) / level;
    int set = 0;
    for (int k = 0;; ++k) {
        // Example: with 4 sub-steps and level 3, the step is 1.33, which gives entries 0, 1 and 2,
        // and then 4 ends the loop.
        const int i = static_cast<int>(std::floor(k * step));
        if (i >= substeps) break;
        if (!s[static_cast<size_t>(i)]) ++set;
        s[static_cast<size_t>(i)] = 1;
    }
    if (set < level) s.back() = 1;
    return s;
}
