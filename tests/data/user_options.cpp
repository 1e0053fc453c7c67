// Options, the start-up choice and the key configuration file.
#include <vector>

#include <gtest/gtest.h>

#include "byte_builder.h"
#include "data/user/key_config_file.h"
#include "data/user/user_files.h"
#include "user_test_support.h"

namespace {

// Builds an options file as SaveOptions writes it: version word 576, a count of four, the four
// integers, then a count of one and the name. The round trip below relies on this matching the
// saved form byte for byte.
std::vector<uint8_t> OptionFile(int32_t colour, int32_t music, int32_t volume, int32_t mode, const char* name) {
    return cBytes().U32(576).U32(4).I32(colour).I32(music).I32(volume).I32(mode).U32(1).Text(name).b;
}

// A missing file reports Missing and leaves the defaults. The exact file then loads, and saving it
// writes the same bytes back.
TEST(UserOptions, FileLayoutDefaultsAndRoundTrip) {
    usertest::cTempUserDir dir;
    cOptionData o;
    EXPECT_EQ(LoadOptions(o), eUserFileLoad::Missing);
    EXPECT_EQ(o.m_nColorSet, 0);
    EXPECT_EQ(o.m_bMusic, 1);
    EXPECT_EQ(o.m_nSeVolume, 7);
    EXPECT_EQ(o.m_nRankMode, 0);
    EXPECT_EQ(o.m_strRankName, "aaa");

    std::vector<uint8_t> file = OptionFile(23, 0, 10, 3, "xyz");
    usertest::WriteBytes(dir.Disk("Option.dat"), file);
    ASSERT_EQ(LoadOptions(o), eUserFileLoad::Loaded);
    EXPECT_EQ(o.m_nColorSet, 23);
    EXPECT_EQ(o.m_bMusic, 0);
    EXPECT_EQ(o.m_nSeVolume, 10);
    EXPECT_EQ(o.m_nRankMode, 3);
    EXPECT_EQ(o.m_strRankName, "xyz");
    ASSERT_TRUE(SaveOptions(o));
    EXPECT_EQ(usertest::ReadBytes(dir.Disk("Option.dat")), file);
}

// Values outside their ranges are moved to the nearest bound on load: colour 99 becomes 23, volume
// -3 becomes 0 and rank mode 7 becomes 3, while music 5 comes back as 1.
TEST(UserOptions, ValuesOutsideTheirRangesAreBroughtIntoThem) {
    usertest::cTempUserDir dir;
    usertest::WriteBytes(dir.Disk("Option.dat"), OptionFile(99, 5, -3, 7, "q"));
    cOptionData o;
    ASSERT_EQ(LoadOptions(o), eUserFileLoad::Loaded);
    EXPECT_EQ(o.m_nColorSet, 23);
    EXPECT_EQ(o.m_bMusic, 1);
    EXPECT_EQ(o.m_nSeVolume, 0);
    EXPECT_EQ(o.m_nRankMode, 3);
}

TEST(UserOptions, BootChoice) {
    usertest::cTempUserDir dir;
    cBootData boot;
    EXPECT_EQ(LoadBootChoice(boot), eUserFileLoad::Missing);
    EXPECT_EQ(boot.m_nDrawMode, 1);
    EXPECT_EQ(boot.m_bNoDialog, 0);
    boot.m_nDrawMode = 0;
    boot.m_bNoDialog = 1;
    ASSERT_TRUE(SaveBootChoice(boot));
    // The saved form is the version word, a count of two, the two integers and a trailing zero
    // count.
    EXPECT_EQ(usertest::ReadBytes(dir.Disk("Boot.dat")), cBytes().U32(576).U32(2).I32(0).I32(1).U32(0).b);
    cBootData again;
    ASSERT_EQ(LoadBootChoice(again), eUserFileLoad::Loaded);
    EXPECT_EQ(again.m_nDrawMode, 0);
    EXPECT_EQ(again.m_bNoDialog, 1);
}

// Twelve entries of eight bytes each (an int32 device, a 16-bit code and a 16-bit zero) make 96
// bytes, and three trailing int32 values make 108. Entries 0 to 3 use device 0 and code 256<<k, so
// entry 1 has 512; entries 4 to 11 use device 8 and code 65+k.
std::vector<uint8_t> KeyConfigBytes() {
    cBytes b;
    for (int k = 0; k < 12; ++k) b.I32(k < 4 ? 0 : 8).U16(static_cast<uint16_t>(k < 4 ? 256 << k : 65 + k)).U16(0);
    b.I32(12).I32(2).I32(1);
    return b.b;
}

TEST(UserOptions, KeyConfigurationIsExactly108BytesWithoutAVersionWord) {
    std::vector<uint8_t> bytes = KeyConfigBytes();
    ASSERT_EQ(bytes.size(), 108u);
    cKeyConfigFile kc;
    cDataReader reader;
    reader.OpenMemory(bytes, "KeyConfig.dat", false);
    ASSERT_TRUE(LoadDataContent(reader, kc));
    EXPECT_EQ(kc.m_Entries[0].nDevice, 0);
    EXPECT_EQ(kc.m_Entries[1].wCode, 512);
    EXPECT_EQ(kc.m_Entries[11].wCode, 65 + 11);
    EXPECT_EQ(kc.m_nJoysticks, 2);
    EXPECT_EQ(kc.m_bConfigured, 1);
    std::string saved = UserFileBytes(kc);
    EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.end()), bytes);

    // Any other size is not a key configuration.
    for (size_t size : {size_t{0}, size_t{50}, size_t{107}, size_t{109}}) {
        // Sizes one byte short and one byte long both fail, so only exactly 108 bytes load.
        std::vector<uint8_t> other = bytes;
        other.resize(size);
        cKeyConfigFile kcOther;
        cDataReader r;
        r.OpenMemory(other, "KeyConfig.dat", false);
        EXPECT_FALSE(LoadDataContent(r, kcOther)) << size;
    }

    // The defaults of a missing file.
    cKeyConfigFile defaults;
    // A default-built object stands for a missing file: it holds all 12 entries but is not marked
    // as configured.
    EXPECT_EQ(defaults.m_Entries[0].wCode, 37);
    EXPECT_EQ(defaults.m_Entries[4].wCode, 'Z');
    EXPECT_EQ(defaults.m_Entries[11].wCode, 'F');
    EXPECT_EQ(defaults.m_nEntriesUsed, 12);
    EXPECT_EQ(defaults.m_bConfigured, 0);
}

}  // namespace
