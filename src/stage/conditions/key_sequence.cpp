#include "stage/conditions/key_sequence.h"

#include <algorithm>

namespace {

struct cCursor {
    int nRun = 0;
    long long nLeft = 0;  // frames of the run up to the cursor
};

struct cCursors {
    cCursor a[KEY_STATES];
};

cCursors Newest(const cKeyRunHistory& runs) {
    cCursors c;
    for (int k = 0; k < KEY_STATES; ++k) c.a[k] = cCursor{0, runs.Run(k, 0).nLength};
    return c;
}

// A cursor that has used up its run stands at the end of the older one:
// a step that ends where the next one begins follows it without a gap.
void MoveBack(const cKeyRunHistory& runs, cCursors& c, long long frames) {
    for (int k = 0; k < KEY_STATES; ++k) {
        cCursor& cur = c.a[k];
        cur.nLeft -= frames;
        while (cur.nLeft <= 0 && cur.nRun < KEY_RUN_COUNT - 1) {
            ++cur.nRun;
            cur.nLeft += runs.Run(k, cur.nRun).nLength;
        }
        if (cur.nLeft < 0) cur.nLeft = 0;  // the oldest run is as far as it goes
    }
}

void MoveForward(const cKeyRunHistory& runs, cCursors& c, long long frames) {
    for (int k = 0; k < KEY_STATES; ++k) {
        cCursor& cur = c.a[k];
        cur.nLeft += frames;
        while (cur.nRun > 0 && runs.Run(k, cur.nRun).nLength < cur.nLeft) {
            cur.nLeft -= runs.Run(k, cur.nRun).nLength;
            --cur.nRun;
        }
    }
}

// The requirement a key of the step tests: a relative step was written for
// a character facing right, so one facing left reads left for right.
int Requirement(const cKeyCondData& step, int key, bool facingLeft) {
    int entry = key;
    if (step.m_bRelative && facingLeft) {
        switch (key) {
        case 1: entry = 2; break;
        case 2: entry = 1; break;
        case 5: entry = 7; break;
        case 7: entry = 5; break;
        case 6: entry = 8; break;
        case 8: entry = 6; break;
        default: break;
        }
    }
    return static_cast<size_t>(entry) < step.m_vKeys.size() ? step.m_vKeys[static_cast<size_t>(entry)] : 0;
}

// One step at the cursors; `matched` gets the frames it covers.
bool TestStep(const cKeyRunHistory& runs, const cKeyCondData& step, const cCursors& c, bool facingLeft,
              long long& matched) {
    int trueKeys = 0, falseKeys = 0;
    long long smallest = -1, largest = -1, last = 0;
    for (int k = 0; k < KEY_STATES; ++k) {
        const int need = Requirement(step, k, facingLeft);
        if (need == 0) continue;
        const cKeyRunEntry& run = runs.Run(k, c.a[k].nRun);
        const long long r = c.a[k].nLeft;
        bool ok = false;
        if (need == 1) ok = run.nHeld && (step.m_bAnyLength ? r > 0 : (step.m_nMin <= r && r <= step.m_nMax));
        else if (need == 2) ok = !run.nHeld && r > 0;
        if (!ok) {
            ++falseKeys;
            continue;
        }
        ++trueKeys;
        smallest = smallest < 0 ? r : std::min(smallest, r);
        largest = std::max(largest, r);
        last = r;
        if (step.m_nCombination == 1) break;
    }
    switch (step.m_nCombination) {
    case 0: matched = smallest < 0 ? 0 : smallest; return falseKeys == 0;
    case 1: matched = largest < 0 ? 0 : largest; return trueKeys >= 1;
    case 2: matched = last; return trueKeys == 1;
    default: matched = 0; return false;
    }
}

}  // namespace

bool KeyConditionHoldsNow(const cKeyRunHistory& runs, const cKeyCondData& condition, bool facingLeft) {
    long long matched = 0;
    return TestStep(runs, condition, Newest(runs), facingLeft, matched);
}

bool EvaluateKeySequence(const cKeyRunHistory& runs, const std::vector<cKeyCondData>& sequence, int tolerance,
                         bool facingLeft) {
    if (sequence.empty()) return true;
    cCursors c = Newest(runs);
    for (size_t i = sequence.size(); i-- > 0;) {
        const cKeyCondData& step = sequence[i];
        long long matched = 0;
        if (!TestStep(runs, step, c, facingLeft, matched)) {
            if (i == sequence.size() - 1 || tolerance <= 0) return false;
            // Up to `tolerance` frames of other input may follow an earlier step.
            const cCursors saved = c;
            bool found = false;
            for (int s = 0; s < tolerance && !found; ++s) {
                MoveBack(runs, c, 1);
                found = TestStep(runs, step, c, facingLeft, matched);
            }
            if (!found) {
                c = saved;
                MoveForward(runs, c, 1);
                if (!TestStep(runs, step, c, facingLeft, matched)) return false;
            }
        }
        if (i == 0) return true;
        MoveBack(runs, c, matched);
    }
    return true;
}
