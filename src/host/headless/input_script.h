// Held key ranges for headless runs: "FIRST[-LAST] KEY[+KEY...]" per line,
// frames counted from 1, "#" starts a comment, keys not named are up.
// Controller 0: "Pad:N" holds button N, "Pad:Left" (Right, Up, Down) pushes
// the stick to that end.
#pragma once

#include <string>
#include <vector>

namespace host {

class InputScript {
public:
    struct Range {
        long first = 0;
        long last = 0;
        std::vector<int> keys;        // virtual-key codes
        std::vector<int> padButtons;  // controller buttons of pad 0
        unsigned padDirs = 0;         // bit 0 left, 1 right, 2 up, 3 down
    };

    // Returns false with a message naming the line when the text is malformed.
    bool Parse(const std::string& text, std::string& error);
    bool Load(const std::string& path, std::string& error);

    bool IsKeyDown(long frame, int vk) const;
    uint32_t PadButtons(long frame) const;
    // The stick of pad 0 (0..65535, centre 32767).
    void PadAxes(long frame, uint32_t& x, uint32_t& y) const;
    bool UsesPad() const { return usesPad_; }
    const std::vector<Range>& Ranges() const { return ranges_; }

private:
    std::vector<Range> ranges_;
    bool usesPad_ = false;
};

}  // namespace host
