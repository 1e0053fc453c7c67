// Shared pieces of the player's-file tests: a throw-away user folder, the
// report log captured, and small stand-ins for the stage classes that the
// player's files embed (a character record and a stage record).
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/paths.h"
#include "data/game_path.h"
#include "data/record_io.h"
#include "data/user/embedded_records.h"

namespace usertest {

// A status record in the shape of a character record: fields, a text and a
// child list in the tail.
class cFakeLeaf : public cDataRecord {
public:
    int32_t m_nValue = 0;
    void RegisterFields(uint32_t) override { Field("nValue", m_nValue); }
};

class cFakeStatus : public cDataRecord {
public:
    int32_t m_nMaxHp = 100;
    int16_t m_nGraphic = 1;
    uint8_t m_bFlying = 0;
    std::string m_strName;
    std::vector<cFakeLeaf> m_vecFlows;
    void RegisterFields(uint32_t) override {
        Field("nMaxHp", m_nMaxHp);
        Field("nGraphic", m_nGraphic);
        Field("bFlying", m_bFlying);
        Text("strName", m_strName);
    }
    void Tail(cRecordIO& io) override { io.ChildList("flows", m_vecFlows); }
};

// A stage record that, like the real one, ends with the closing value from
// version 173 on.
class cFakeStage : public cDataRecord {
public:
    int32_t m_nWidth = 20;
    std::string m_strName;
    std::vector<int32_t> m_vecRankings{1, 1, 1, 1, 1};
    uint32_t m_nTrailer = 0;
    void RegisterFields(uint32_t) override {
        Field("nWidth", m_nWidth);
        Text("strName", m_strName);
    }
    void Tail(cRecordIO& io) override {
        io.IntList("rankings", m_vecRankings);
        if (io.Version() >= 173) io.Trailer(123456789, &m_nTrailer);
    }
};

// Both stand-ins in place for the lifetime of a test.
struct cFakeEmbeddedClasses {
    cScopedEmbeddedRecordClass status{eEmbeddedRecord::CarriedStatus, EmbeddedRecordClassOf<cFakeStatus>("cFakeStatus")};
    cScopedEmbeddedRecordClass stage{eEmbeddedRecord::ReplayStage, EmbeddedRecordClassOf<cFakeStage>("cFakeStage")};
};

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline int CountLines(const std::string& path) {
    std::ifstream in(path);
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}

// A user folder with the game's subfolders, made the user data folder, and
// the report log in the same temporary place.
class cTempUserDir {
public:
    cTempUserDir() {
        char templ[] = "/tmp/quorvel_user_XXXXXX";
        root_ = ::mkdtemp(templ) ? templ : "/tmp";
        user_ = root_ + "/user_data";
        for (const char* sub : {"", "/story", "/challenge", "/free", "/rpl4"}) ::mkdir((user_ + sub).c_str(), 0755);
        previous_ = UserDataDir();
        SetUserDataDir(user_);
        ForgetGamePathCache();
        log_ = root_ + "/Report_Game.txt";
        ReportLogOpen(log_);
    }
    ~cTempUserDir() {
        SetUserDataDir(previous_);
        ForgetGamePathCache();
        std::string cmd = "rm -rf '" + root_ + "'";
        if (std::system(cmd.c_str()) != 0) {
        }
    }
    const std::string& User() const { return user_; }
    // The disk path of a file under user_data ("story/Story01.dat").
    std::string Disk(const std::string& relative) const { return user_ + "/" + relative; }
    int LogLines() const { return CountLines(log_); }
    std::string Log() const {
        std::ifstream in(log_);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

private:
    std::string root_, user_, log_, previous_;
};

}  // namespace usertest
