/*
 * Holds the clamp range and storage width of each character and system status in tables indexed by
 * the enum's number, so each table row must stay in the enum's order.
 */
#include "stage/code/status_table.h"

namespace {

constexpr cStatusRange kCharaRanges[CHARA_STATUS_COUNT] = {
    {-999999, 999999, 32},  // Variable
    {0, 999999, 32},        // HP
    {0, 999999, 32},        // SP
    {0, 999999, 32},        // MaxHP
    {0, 999999, 32},        // MaxSP
    {0, 99, 8},             // CharaID
    {0, 7, 8},              // Z
    {0, 119, 16},           // Mark
    {0, 40, 8},             // Sight
    {-999999, 999999, 32},  // Power
    {-20, 20, 8},           // Impact
    {0, 999999, 32},        // Defence
    {0, 20, 8},             // ImpactResistance
    {0, 200, 16},           // Stopping
    {-999999, 999999, 32},  // ScoreGained
};

constexpr cStatusRange kSystemRanges[SYSTEM_STATUS_COUNT] = {
    {0, 999, 32},       // Time
    {-480, 480, 32},    // ScrollX
    {-480, 480, 32},    // ScrollY
    {0, 999999, 32},    // Score
    {0, 99, 32},        // Lives
};

}  // namespace

// Valid numbers are 0…CHARA_STATUS_COUNT − 1, that is 0…14.
bool IsCharaStatus(int number) { return number >= 0 && number < CHARA_STATUS_COUNT; }

bool IsSystemStatus(int number) { return number >= 0 && number < SYSTEM_STATUS_COUNT; }

cStatusRange CharaStatusRange(eCharaStatus status) {
    int n = static_cast<int>(status);
    // A number outside the table yields the default range 0…0 kept in 32 bits.
    return IsCharaStatus(n) ? kCharaRanges[n] : cStatusRange{};
}

cStatusRange SystemStatusRange(eSystemStatus status) {
    int n = static_cast<int>(status);
    // Same fallback; valid system numbers are 0…4.
    return IsSystemStatus(n) ? kSystemRanges[n] : cStatusRange{};
}
