// "bmp/Accessory.bmp", the system picture of the menus and the stage HUD.
// Every cell sits where a scene reads it:
//   (0,0) 32x32 title-menu cursor        (64,0) 16x16 popup-menu cursor
//   (96,0) 32x32 clear mark of the challenge list
//   (0,32) (16,32) (32,32) (48,32) (64,32) 16x16 HUD icons: total score,
//          stage score, HP, SP, lives (also the world map's life icon)
//   (0,48) 16x16 extra-life sign
//   (0..127, 64..127) the world-map hero: row 64 down (x 0) and up (x 64),
//          row 96 right (x 0) and left (x 64), the second step 32 to the right
//   (0,128) (64,128) 50x16 HP and SP gauge frames; fills at rows 144 (above
//          16 dots) and 160 (16 dots or less)
//   rows 208..217: the 2-dot bars of the gauges over characters (the picture
//          is taller than 208 dots, so the runtime reads this layout): empty 208,
//          level 210, low level 212, gain 214, loss 216; HP at x 0, SP at x 64.
#include <string>

#include "generators.h"
#include "image/paint.h"
#include "image/pixel_font.h"
#include "sheets/items.h"
#include "sheets/map_hero.h"
#include "sheets/star_shape.h"

namespace demo {
namespace {

const char* const kPicture = "bmp/Accessory.bmp";

// Masks here are the canvas size, so painting at 0, 0 puts the shape where its mask coordinates
// say; radius 2.0 and gain 2.8 apply unless a caller passes its own.
void Shaded(Canvas& c, const Mask& m, Hue hue, int base, double radius = 2.0, double gain = 2.8) {
    ShadeStyle s;
    s.radius = radius;
    s.gain = gain;
    PaintShaded(c, m, 0, 0, hue, base, s);
}

Canvas BigCursor() {
    // A small golden sword pointing at the menu entry.
    Canvas c(32, 32);
    Mask blade(32, 32);
    blade.Polygon({{11, 13.5}, {27, 13.5}, {30.5, 16}, {27, 18.5}, {11, 18.5}});
    // Later pieces paint over earlier ones: the guard at x 8 to 12 overlaps the blade's start at
    // 11, and the grip runs up to the guard.
    Shaded(c, blade, GreyHue(), 11, 2.0, 4.0);
    Line(c, 12, 15, 27, 15, Grey(14));
    Mask guard(32, 32);
    guard.RoundRect(8, 8, 4, 16, 1.5);
    Shaded(c, guard, HueOf(kGold), 5, 1.5);
    Mask grip(32, 32);
    grip.Rect(2, 14, 6, 4).Circle(2.5, 16, 2.5);
    Shaded(c, grip, HueOf(kRed), 4, 1.5);
    c.Set(2, 15, Shade(kGold, 7));
    // The outline runs last so it traces blade, guard and grip as one shape.
    Outline(c, kInk);
    return c;
}

Canvas SmallCursor(int frame) {
    Canvas c(16, 16);
    Mask m(16, 16);
    // Any non-zero frame shifts every point of the arrow one dot right.
    int push = frame ? 1 : 0;
    m.Polygon({{2.0 + push, 2}, {14.0 + push, 8}, {2.0 + push, 14}, {5.0 + push, 8}});
    Shaded(c, m, HueOf(kGold), 5, 1.5);
    Outline(c, kInk);
    return c;
}

Canvas ClearMark() {
    Canvas c(32, 32);
    Mask ribbon(32, 32);
    // The two ribbon tails are painted before the medal, so the disc covers the point (16, 18)
    // where they meet.
    ribbon.Polygon({{9, 16}, {6, 30}, {11, 27}, {14, 31}, {16, 18}}).Polygon({{23, 16}, {26, 30}, {21, 27}, {18, 31}, {16, 18}});
    Shaded(c, ribbon, HueOf(kRed), 4, 1.5);
    Mask medal(32, 32);
    medal.Circle(16, 13, 11);
    Shaded(c, medal, HueOf(kGold), 5, 3.0);
    Mask star(32, 32);
    star.Polygon(StarPoints(16, 13.5, 7.5, 3.2, 5));
    Shaded(c, star, HueOf(kGold), 7, 1.5, 1.5);
    Mask inner(32, 32);
    inner.Circle(16, 13, 9).Circle(16, 13, 8, false);
    PaintFlat(c, inner, 0, 0, Shade(kOrange, 2));
    Outline(c, kInk);
    return c;
}

Canvas Icon(int kind) {
    Canvas c(16, 16);
    Mask m(16, 16);
    switch (kind) {
        case 0: {  // total score: a trophy
            m.Polygon({{3, 2}, {13, 2}, {12, 7}, {9, 9}, {9, 11}, {11, 11}, {11, 13}, {5, 13}, {5, 11}, {7, 11}, {7, 9}, {4, 7}});
            Shaded(c, m, HueOf(kGold), 5, 1.5);
            Line(c, 1, 3, 3, 6, Shade(kGold, 4));
            Line(c, 14, 3, 12, 6, Shade(kGold, 4));
            break;
        }
        case 1:  // stage score: a coin
            m.Ellipse(8, 8, 5.5, 6.5);
            Shaded(c, m, HueOf(kGold), 5, 2.0);
            c.FillRect(7, 5, 2, 6, Shade(kGold, 7));
            break;
        case 2:  // HP: a heart
            m.Polygon(HeartPoints(8, 8.5, 6.5));
            Shaded(c, m, HueOf(kRed), 5, 2.0);
            c.Set(5, 6, Shade(kRed, 7));
            break;
        case 3:  // SP: a blue star of magic
            m.Polygon(StarPoints(8, 8.5, 7, 3, 5));
            Shaded(c, m, HueOf(kRoyal), 5, 1.5);
            break;
        // Every kind other than 0 to 3 draws the face, so 4 and anything larger give the lives
        // icon.
        default: {  // lives: the hero's face
            Mask head(16, 16);
            head.Circle(8, 8.5, 5.5);
            Shaded(c, head, HueOf(kSkin), 5, 2.0);
            Mask hair(16, 16);
            hair.Circle(8.5, 7.5, 6).Rect(0, 8, 8, 16, false).Rect(0, 6, 5, 16, false);
            Shaded(c, hair, HueOf(kWood), 4, 2.0);
            c.Set(5, 9, Shade(kInkRamp, 1));
            c.Set(5, 10, Shade(kInkRamp, 1));
            c.Set(8, 9, Shade(kInkRamp, 1));
            c.Set(8, 10, Shade(kInkRamp, 1));
            c.FillRect(4, 14, 8, 2, Shade(kRed, 4));
            break;
        }
    }
    Outline(c, kInk);
    return c;
}

Canvas ExtraLifeSign() {
    Canvas c(16, 16);
    DrawText(c, 0, 4, "1UP", Shade(kGrass, 7), 1, 0);
    Canvas shifted(16, 16);
    // Copying one dot to the right leaves column 0 empty, so the outline drawn next has a column
    // to the left of the letters.
    shifted.Blit(c, 1, 0);
    Outline(shifted, Shade(kForest, 0), true);
    return shifted;
}

// A 50 x 16 gauge: frame and trough; the fill is drawn over it from x = 0.
Canvas GaugeFrame() {
    Canvas c(50, 16);
    Mask outer(50, 16);
    outer.RoundRect(0, 2, 50, 12, 3);
    PaintFlat(c, outer, 0, 0, kInk);
    Mask rim(50, 16);
    rim.RoundRect(1, 3, 48, 10, 2.5);
    Shaded(c, rim, GreyHue(), 9, 1.5, 3.0);
    // The trough at (3, 5), 44 x 6, is exactly the rectangle GaugeFill paints, so a fill drawn at
    // the same point as the frame lands inside it.
    c.FillRect(3, 5, 44, 6, Shade(kInkRamp, 2));
    c.FillRect(3, 5, 44, 1, Shade(kInkRamp, 1));
    return c;
}
Canvas GaugeFill(Ramp hue) {
    Canvas c(50, 16);
    c.FillRect(3, 5, 44, 6, Shade(hue, 5));
    c.FillRect(3, 5, 44, 1, Shade(hue, 7));
    c.FillRect(3, 6, 44, 1, Shade(hue, 6));
    c.FillRect(3, 10, 44, 1, Shade(hue, 3));
    // Shine dots go at x 5, 11, 17 and on up to 41, seven in all, along row 7.
    for (int x = 5; x < 47; x += 6) c.Set(x, 7, Shade(hue, 7));
    return c;
}

// Paints a 50-dot bar two rows high, the top colour at y and the bottom colour at y + 1.
void Bar(Canvas& sheet, int x, int y, uint8_t top, uint8_t bottom) {
    sheet.FillRect(x, y, 50, 1, top);
    sheet.FillRect(x, y + 1, 50, 1, bottom);
}

}  // namespace

// Draws every cell into one sheet, records each cell's position, content and use in the catalogue
// right after drawing it, then adds the finished sheet as the picture.
void AddAccessorySheet(AssetSet& out) {
    Catalogue& cells = out.Cells();
    // 224 rows leave room below the gauges for the character bars at 208 to 217.
    Canvas sheet(128, 224, kClear);
    sheet.Blit(BigCursor(), 0, 0, false);
    cells.Note(kPicture, 0, 0, 32, 32, "menu cursor (a small sword)", "title menu, at the cursor row");
    Canvas alt = BigCursor();
    // The second frame is the same cursor blitted at x 34, two dots right of its noted cell at 32,
    // which gives the nudge its note describes.
    sheet.Blit(alt, 34, 0, false);
    cells.Note(kPicture, 32, 0, 32, 32, "menu cursor, second frame (nudged right)", "not read by the runtime");
    sheet.Blit(SmallCursor(0), 64, 0, false);
    cells.Note(kPicture, 64, 0, 16, 16, "popup cursor", "pause and continue menus, popups");
    sheet.Blit(SmallCursor(1), 64, 16, false);
    cells.Note(kPicture, 64, 16, 16, 16, "popup cursor, second frame", "not read by the runtime");
    Canvas rankStar(16, 16);
    {
        Mask m(16, 16);
        m.Polygon(StarPoints(8, 8.5, 7, 3, 5));
        ShadeStyle s;
        s.radius = 1.5;
        PaintShaded(rankStar, m, 0, 0, HueOf(kGold), 6, s);
        Outline(rankStar, kInk);
    }
    sheet.Blit(rankStar, 80, 0, false);
    cells.Note(kPicture, 80, 0, 16, 16, "ranking row mark (a star)", "free for the ranking view's row mark");
    sheet.Blit(ClearMark(), 96, 0, false);
    cells.Note(kPicture, 96, 0, 32, 32, "clear mark (gold medal)", "challenge list, cleared rows");
    const char* names[5] = {"total score (trophy)", "stage score (coin)", "HP (heart)", "SP (star)", "lives (hero's face)"};
    for (int k = 0; k < 5; ++k) {
        // Icon k goes to x = k * 16, so the lives face (k = 4) lands at x 64 in row 32.
        sheet.Blit(Icon(k), k * 16, 32, false);
        cells.Note(kPicture, k * 16, 32, 16, 16, std::string("HUD icon: ") + names[k],
                   k == 4 ? "stage top bar; world map remaining lives" : "stage top bar");
    }
    sheet.Blit(ExtraLifeSign(), 0, 48, false);
    cells.Note(kPicture, 0, 48, 16, 16, "extra-life sign \"1UP\"", "rising sign over the hero at an extra life");
    const struct { MapFacing f; int x, y; const char* name; } hero[4] = {
        {MapFacing::kDown, 0, 64, "down"}, {MapFacing::kUp, 64, 64, "up"}, {MapFacing::kRight, 0, 96, "right"}, {MapFacing::kLeft, 64, 96, "left"}};
    for (const auto& h : hero)
        for (int step = 0; step < 2; ++step) {
            // Each facing has two steps 32 dots apart: down at x 0 and 32, up at 64 and 96 in row
            // 64, and right and left likewise in row 96.
            sheet.Blit(MapHero(h.f, step), h.x + step * 32, h.y, false);
            cells.Note(kPicture, h.x + step * 32, h.y, 32, 32, std::string("world-map hero facing ") + h.name + ", step " + std::to_string(step + 1),
                       "world map (frame counter above 40 adds 32 to x)");
        }
    sheet.Blit(GaugeFrame(), 0, 128, false);
    sheet.Blit(GaugeFrame(), 64, 128, false);
    cells.Note(kPicture, 0, 128, 50, 16, "HP gauge frame", "stage top bar");
    cells.Note(kPicture, 64, 128, 50, 16, "SP gauge frame", "stage top bar");
    // The normal fills go in row 144 and the low colours in row 160, each under its frame's
    // column, HP at x 0 and SP at x 64.
    sheet.Blit(GaugeFill(kGrass), 0, 144, false);
    sheet.Blit(GaugeFill(kRoyal), 64, 144, false);
    sheet.Blit(GaugeFill(kRed), 0, 160, false);
    sheet.Blit(GaugeFill(kPurple), 64, 160, false);
    cells.Note(kPicture, 0, 144, 50, 16, "HP gauge fill (green)", "stage top bar, fill wider than 16 dots");
    cells.Note(kPicture, 64, 144, 50, 16, "SP gauge fill (blue)", "stage top bar, fill wider than 16 dots");
    cells.Note(kPicture, 0, 160, 50, 16, "HP gauge fill, low (red)", "stage top bar, fill of 16 dots or less");
    cells.Note(kPicture, 64, 160, 50, 16, "SP gauge fill, low (purple)", "stage top bar, fill of 16 dots or less");
    for (int col = 0; col < 2; ++col) {
        int x = col * 64;
        // The level and low colours match the column's gauge fills: green and red for HP, blue and
        // purple for SP.
        Ramp level = col ? kRoyal : kGrass, low = col ? kPurple : kRed;
        Bar(sheet, x, 208, Shade(kInkRamp, 3), Shade(kInkRamp, 2));
        Bar(sheet, x, 210, Shade(level, 6), Shade(level, 4));
        Bar(sheet, x, 212, Shade(low, 6), Shade(low, 4));
        Bar(sheet, x, 214, Shade(kIce, 7), Shade(kIce, 5));
        Bar(sheet, x, 216, Shade(kGold, 7), Shade(kOrange, 5));
        const char* which = col ? "SP" : "HP";
        // One 50 x 10 note covers all five two-row bars of the column, from 208 to 217.
        cells.Note(kPicture, x, 208, 50, 10,
                   std::string(which) + " bars over characters: empty 208, level 210, low level 212, gain 214, loss 216",
                   "character gauges (picture taller than 208 dots)");
    }
    // The finished sheet is added only after all drawing, under the same name the notes use.
    out.AddPicture(kPicture, sheet);
}

}  // namespace demo
