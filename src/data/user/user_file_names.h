// The names of the player's own files, as the game spells them (stored names
// under "user_data"; the game path resolver maps them onto the disk).
#pragma once

#include <functional>
#include <string>
#include <string_view>

inline constexpr int STORY_SLOT_COUNT = 99;

inline constexpr const char* kStoryFolder = "user_data\\story\\";
inline constexpr const char* kChallengeFolder = "user_data\\challenge\\";
inline constexpr const char* kFreeFolder = "user_data\\free\\";
inline constexpr const char* kReplayFolder = "user_data\\rpl4\\";
inline constexpr const char* kChallengeFileName = "user_data\\challenge\\Challenge.dat";
inline constexpr const char* kOptionFileName = "user_data\\Option.dat";
inline constexpr const char* kBootFileName = "user_data\\Boot.dat";
inline constexpr const char* kKeyConfigFileName = "user_data\\KeyConfig.dat";

// "user_data\story\Story01.dat" for slot index 0 … "Story99.dat" for 98;
// "" for an index outside the 99 slots.
std::string StorySlotFileName(int slot);

// Play kinds that own ranking files: 0 story, 1 challenge, 2 free.
// "" for any other kind.
std::string RankingFileName(int playKind, std::string_view stageKey);

// The part of a stored name after its last "\" (Shift-JIS aware: a 0x5C that
// is the second byte of a double-byte character is not a separator).
std::string_view StoredFileNamePart(std::string_view name);

// "rpl4_576": the replay extension of this data version.
std::string ReplayExtension();

// The name the replay save dialog proposes (without its folder): the stage
// key's file name with the replay extension and the first free pair of digits
// "_00" … "_88" before it; "_88" when all are taken; "" without a stage key.
// `exists` is asked about full names under "user_data\rpl4\".
std::string ProposeReplayFileName(std::string_view stageKey,
                                  const std::function<bool(const std::string&)>& exists);
