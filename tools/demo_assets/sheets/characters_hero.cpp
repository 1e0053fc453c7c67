// The hero, Wren: a young knight with a red scarf; and the same figure as the
// ember form (after the fire charm) and the frost form.
#include "sheets/characters.h"
#include "sheets/humanoid.h"

namespace demo {
namespace {

HumanoidLook WrenLook() {
    HumanoidLook l;
    l.hair = HueOf(kWood);
    l.top = HueOf(kRoyal);
    l.legs = HueOf(kSlate);
    l.boots = HueOf(kWood);
    l.scarf = true;
    l.scarfHue = HueOf(kRed);
    l.weapon = HumanoidLook::kSword;
    return l;
}

}  // namespace

std::vector<CharacterRow> HeroRows() {
    std::vector<CharacterRow> rows;
    rows.push_back({"Wren, the hero", [](int f) { return DrawHumanoid(WrenLook(), HumanoidFramePose(f)); },
                    "all frames"});
    rows.push_back({"Wren, ember form",
                    [](int f) {
                        HumanoidLook l = WrenLook();
                        l.top = HueOf(kCrimson);
                        l.scarfHue = HueOf(kGold);
                        l.blade = HueOf(kFire);
                        return DrawHumanoid(l, HumanoidFramePose(f));
                    },
                    "all frames; after the fire charm"});
    rows.push_back({"Wren, frost form",
                    [](int f) {
                        HumanoidLook l = WrenLook();
                        l.top = HueOf(kIce);
                        l.scarfHue = HueOf(kRoyal);
                        l.blade = HueOf(kIce);
                        return DrawHumanoid(l, HumanoidFramePose(f));
                    },
                    "all frames; after the frost charm"});
    return rows;
}

}  // namespace demo
