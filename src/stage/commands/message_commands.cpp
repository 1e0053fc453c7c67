// The message family: "メッセージ" puts a text window on the screen (or
// updates or erases one by its ID) and may wait for it; "ピクチャーの表示"
// shows a picture of the picture database likewise.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/log.h"
#include "data/database.h"
#include "data/stage/flow_data.h"
#include "stage/commands/command_families.h"
#include "stage/presentation/display_list.h"
#include "stage/presentation/message_text.h"
#include "stage/presentation/placement.h"
#include "stage/world/stage_world.h"

namespace {

// The system sound played when a key-wait message opens, but only if the message is not held.
constexpr int kOpenSound = 11;
// Longer than any stage plays; keeps times and sizes in int.
constexpr int32_t kMaxTenths = 1 << 24;
// Largest side a scaled picture may get. It keeps huge nSize values from overflowing the int32
// sides.
constexpr int32_t kMaxPictureSide = 1 << 14;
// Report keys for m_badInput.First, numbered 1001, 1002 and 1003 in order.
enum { BAD_PICTURE_NUMBER = 1001, BAD_PICTURE_POSITION, BAD_MESSAGE_POSITION };

// Six frames per tenth: 25 tenths become 150 frames, and -3 becomes 0. The clamp keeps the product
// inside int.
int32_t TenthsToFrames(int32_t tenths) { return std::clamp(tenths, 0, kMaxTenths) * 6; }

// Gives an empty view when the context has no command or the command has no data.
std::string_view CommandText(const cScriptContext& ctx) {
    if (!ctx.command || !ctx.command->m_pData) return {};
    return ctx.command->m_pData->m_strText;
}

// strSource keeps the raw text, while strText holds the substituted form when bSubstitute is set.
// The window size is measured from strText, the text that is shown.
cDisplayItem MakeMessage(cScriptContext& ctx, const cMessageArgs& a, bool held) {
    cStageWorld& w = ctx.world;
    cDisplayItem m;
    m.nType = DISPLAY_MESSAGE;
    m.strSource = std::string(CommandText(ctx));
    m.strText = a.bSubstitute ? SubstituteWithStage(w, m.strSource) : m.strSource;
    m.nPosition = a.nPosition;
    m.nBlockX = a.nBlockX;
    m.nBlockY = a.nBlockY;
    m.nDotX = a.nDotX;
    m.nDotY = a.nDotY;
    m.bKeepInside = a.bKeepInside != 0;
    m.nDisplay = a.nDisplay;
    m.nRemaining = TenthsToFrames(a.nTime);
    m.bWait = a.bWait != 0;
    // Positions in the "self" range belong to the running character and those in the "hero" range
    // to the hero. The hero range is used only when a hero exists; otherwise nOwnerSerial keeps
    // its default.
    if (a.nPosition >= MESSAGE_ABOVE_SELF && a.nPosition <= MESSAGE_ON_SELF) m.nOwnerSerial = ctx.chara.m_nSerial;
    if (a.nPosition >= MESSAGE_ABOVE_HERO && a.nPosition <= MESSAGE_ON_HERO && w.Hero()) m.nOwnerSerial = w.Hero()->m_nSerial;
    m.bSubstitute = a.bSubstitute != 0;
    m.bFixedOnScreen = a.bFixedOnScreen != 0;
    m.bRefresh = a.bRefresh != 0;
    m.nRefreshInterval = a.nRefreshInterval;
    m.bWindow = a.bWindow != 0;
    m.bUseId = a.bUseId != 0;
    m.nId = a.nId;
    const cWindowSize size = MessageWindowSize(m.strText);
    m.nWidth = size.nWidth;
    m.nHeight = size.nHeight;
    // Only a key-wait message that is not held opens anew; a held one appears without opening.
    m.bOpening = a.nDisplay == SHOW_UNTIL_KEY && !held;
    return m;
}

// Equal placement settings mean the old window's computed screen and world position are still
// right for the new settings.
bool SamePlace(const cDisplayItem& a, const cDisplayItem& b) {
    return a.nPosition == b.nPosition && a.nBlockX == b.nBlockX && a.nBlockY == b.nBlockY && a.nDotX == b.nDotX &&
           a.nDotY == b.nDotY && a.bKeepInside == b.bKeepInside && a.bFixedOnScreen == b.bFixedOnScreen &&
           a.nOwnerSerial == b.nOwnerSerial;
}

// The message of the same ID takes the new text and settings. A window of
// the same size stays the same window, open and where it stands; another
// size makes a new window in the old one's place in the list.
int32_t Replace(cStageWorld& w, cDisplayItem& old, cDisplayItem m) {
    // Keeping the serial and raising the revision leaves RemoveDisplay and anything holding the
    // serial pointing at the same window.
    if (old.nType == DISPLAY_MESSAGE && old.nWidth == m.nWidth && old.nHeight == m.nHeight) {
        m.nSerial = old.nSerial;
        m.nRevision = old.nRevision + 1;
        m.nOpening = old.nOpening;
        m.bOpening = old.bOpening;
        if (SamePlace(old, m)) {
            m.bPlaced = old.bPlaced;
            m.nScreenX = old.nScreenX;
            m.nScreenY = old.nScreenY;
            m.dWorldX = old.dWorldX;
            m.dWorldY = old.dWorldY;
            m.bWorldAnchored = old.bWorldAnchored;
        }
    } else {
        // A changed size, or an old item that is not a message, gets a new serial. Its opening and
        // placement start over.
        m.nSerial = w.m_present.NextSerial();
    }
    old = std::move(m);
    return old.nSerial;
}

}  // namespace

// Reads the held state before anything can return, and only then marks a flowless context as held.
// The first message of such a context therefore sees the earlier value, and later ones see it
// held.
void ShowMessage(cScriptContext& ctx, const cMessageArgs& a) {
    cStageWorld& w = ctx.world;
    if (w.Services().Closing()) return;
    const bool held = ctx.flow ? ctx.flow->m_bMessageHeld != 0 : ctx.bMessageHeld != 0;
    if (!ctx.flow) ctx.bMessageHeld = 1;
    if (a.nPosition < 0 || a.nPosition >= MESSAGE_POSITIONS) {
        if (w.m_badInput.First(BAD_MESSAGE_POSITION, a.nPosition))
            ReportLog("message position %d has no meaning; the message is not shown", a.nPosition);
        return;
    }
    cStagePresentation& p = w.m_present;
    // A lookup by ID happens only when bUseId is set; otherwise found stays -1, and an erase
    // request does nothing.
    const int found = a.bUseId ? p.DisplayWithId(a.nId) : -1;
    if (a.bErase) {
        if (found >= 0) p.vDisplay.erase(p.vDisplay.begin() + found);
        return;
    }
    cDisplayItem m = MakeMessage(ctx, a, held);
    int32_t serial = 0;
    if (found >= 0) {
        // Replacing in place keeps the item's position in vDisplay, which the erase-and-push path
        // would lose.
        serial = Replace(w, p.vDisplay[static_cast<size_t>(found)], std::move(m));
    } else {
        m.nSerial = serial = p.NextSerial();
        p.vDisplay.push_back(std::move(m));
    }
    if (!a.bWait) return;
    // A key wait plays the opening sound unless the message is held, then waits for input. A timed
    // wait lasts the message's frames.
    if (a.nDisplay == SHOW_UNTIL_KEY) {
        if (!held) w.m_requests.SystemSound(kOpenSound);
        w.Services().RunWait(WAIT_MESSAGE, true, 0, held);
    } else if (a.nDisplay == SHOW_FOR_TIME) {
        w.Services().RunWait(WAIT_MESSAGE, false, TenthsToFrames(a.nTime), false);
    } else {
        return;  // shown until the stage ends: there is nothing to wait for
    }
    // Removal goes by serial rather than index, because vDisplay may change while RunWait runs.
    p.RemoveDisplay(serial);
}

void ShowPicture(cScriptContext& ctx, const cPictureArgs& a) {
    cStageWorld& w = ctx.world;
    if (w.Services().Closing()) return;
    cStagePresentation& p = w.m_present;
    // Picture 0 without an ID clears every picture. With an ID it erases only the picture found
    // with that ID, and does nothing when there is none.
    if (a.nPicture == 0 && !a.bUseId) {
        p.vPictures.clear();
        return;
    }
    int found = a.bUseId ? p.PictureWithId(a.nId) : -1;
    if (found >= 0 && a.nPicture == 0) {
        p.vPictures.erase(p.vPictures.begin() + found);
        return;
    }
    if (a.nPicture == 0) return;
    const cDatabase* db = w.m_ctx.pDatabase;
    // Picture 0 has already returned above, so the accepted numbers are 1 .. PictureCount() - 1.
    if (!db || a.nPicture < 0 || a.nPicture >= db->PictureCount()) {
        if (w.m_badInput.First(BAD_PICTURE_NUMBER, a.nPicture))
            ReportLog("picture %d is past the %d pictures of the database; it is not shown", a.nPicture,
                      db ? db->PictureCount() : 0);
        return;
    }
    // The picture of the same ID gives way to the new one, which takes its place.
    if (found >= 0) p.vPictures.erase(p.vPictures.begin() + found);
    int bitmapW = 0, bitmapH = 0;
    // By the time this returns, a picture with the same ID has already been erased.
    if (!w.Services().PictureSize(a.nPicture, bitmapW, bitmapH)) return;  // the scene logs why
    cPictureItem pic;
    pic.nPicture = a.nPicture;
    auto side = [&](int bitmap) {
        const double v = std::round(static_cast<double>(a.nSize) * bitmap / 100.0);
        return static_cast<int32_t>(std::clamp(v, 0.0, static_cast<double>(kMaxPictureSide)));
    };
    pic.nWidth = side(bitmapW);
    pic.nHeight = side(bitmapH);
    // Unlike effects, a picture counts as scaled by its percentage and not by its rounded sides:
    // nSize 101 on a 10-dot bitmap still sets bScaled.
    pic.bScaled = a.nSize != 100;
    cWorldPoint at;
    if (!PlaceInStage(w, &ctx.chara, a.nPosition, a.nBlockX, a.nBlockY, a.nDotX, a.nDotY, pic.nWidth, pic.nHeight, at)) {
        if (w.m_badInput.First(BAD_PICTURE_POSITION, a.nPosition))
            ReportLog("picture position %d has no meaning; the picture is not shown", a.nPosition);
        return;
    }
    pic.dX = at.dX;
    pic.dY = at.dY;
    // Layer 0 is the back layer; any other value puts the picture in front.
    pic.nLayer = a.nLayer == 0 ? PICTURE_BACK : PICTURE_FRONT;
    pic.nDisplay = a.nDisplay;
    pic.nRemaining = TenthsToFrames(a.nTime);
    pic.bWait = a.bWait != 0;
    pic.bFixedOnScreen = a.bFixedOnScreen != 0;
    pic.bUseId = a.bUseId != 0;
    pic.nId = a.nId;
    pic.nSerial = p.NextSerial();
    const int32_t serial = pic.nSerial;
    // A replacement goes back at the old index, which keeps its drawing order among the pictures.
    if (found >= 0)
        p.vPictures.insert(p.vPictures.begin() + found, pic);
    else
        p.vPictures.push_back(pic);
    if (!a.bWait) return;
    if (a.nDisplay == SHOW_UNTIL_KEY)
        w.Services().RunWait(WAIT_PICTURE, true, 0, true);
    else if (a.nDisplay == SHOW_FOR_TIME)
        w.Services().RunWait(WAIT_PICTURE, false, pic.nRemaining, true);
    else
        return;
    // Removes the picture by its serial after the wait. The serial stays valid even if vPictures
    // was reordered during the wait.
    p.RemovePicture(serial);
}
