// A small puppet for the two-legged characters (the hero, villagers, skeletons,
// knights, imps): limbs found by two-bone reaching, every part shaded as a
// rounded body, the whole figure inked. Drawn facing left in a 32 x 32 cell,
// feet on the bottom row.
#pragma once

#include "image/canvas.h"
#include "image/hue.h"
#include "image/mask.h"

namespace demo {

struct HumanoidLook {
    Hue skin = HueOf(kSkin);
    Hue hair = HueOf(kDirt);
    Hue top = HueOf(kRoyal);
    Hue legs = HueOf(kSlate);
    Hue boots = HueOf(kWood);
    enum Head { kHair, kHelmet, kHood, kSkull, kWizardHat, kHorns } head = kHair;
    Hue headGear = HueOf(kSlate);
    bool scarf = false;
    Hue scarfHue = HueOf(kRed);
    enum Weapon { kNone, kSword, kSpear, kStaff, kBone } weapon = kNone;
    Hue blade = GreyHue();
    bool bony = false;      // thin pale limbs (skeletons)
    bool robe = false;      // long garment to the ankles
    bool beard = false;
    bool glowEyes = false;  // eyes as two bright dots (skeletons, imps)
    double headR = 5.2;
    double stature = 0.0;   // pixels taller (+) or shorter (-) than the hero
};

struct HumanoidPose {
    double hipX = 16.5, hipY = 22.5;
    double lean = 0.0;                 // shoulder shift forward (toward the left) in pixels
    Point footFront{14.5, 30.0}, footBack{18.5, 30.0};
    Point handFront{12.0, 21.0}, handBack{21.0, 21.0};
    double weaponAngle = 200.0;        // degrees, 0 = up, 90 = forward (left), 180 = down
    bool drawn = false;                // the weapon is in the hand (else carried on the back)
    bool castGlow = false;             // a spark of magic at the front hand
    int eyes = 0;                      // 0 open, 1 hurt (screwed up), 2 closed happy
    bool backView = false;             // climbing: seen from behind
    bool lying = false;                // defeated: lying on the ground
    double headTilt = 0.0;             // head shift forward in pixels
    bool mouthOpen = false;
    double scarfWave = 0.0;            // phase of the scarf flutter
};

// The pose of a frame column for a two-legged character (see character_frames.h).
HumanoidPose HumanoidFramePose(int frame);

Canvas DrawHumanoid(const HumanoidLook& look, const HumanoidPose& pose);

// Two-bone reach: where the middle joint of a limb from `root` to `end` sits;
// `bend` +1 puts it on the left of the root-to-end direction.
Point Joint(Point root, Point& end, double upper, double lower, double bend);

}  // namespace demo
