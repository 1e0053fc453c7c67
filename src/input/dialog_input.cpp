/*
 * Buffers a dialog's keyboard and input-method events between polls. Begin empties the buffers and
 * switches text input on; Feed sorts each event into the key queue, the committed text or the
 * composition; the dialog then drains them with NextKey and TakeText, and End switches text input
 * off. Target resolves the host on every call: the one given to the constructor, or the installed
 * one when it was null. Left and right Control and Shift are tracked in separate slots, so
 * releasing one while the other is held still reads as held.
 */
#include "input/dialog_input.h"

#include "host/vk_codes.h"
#include "text/sjis_text.h"

namespace {

// A dialog drains its input every frame; these bounds only stop a dialog that
// stopped reading from growing without end.
constexpr size_t kMaxQueuedKeys = 256;
constexpr size_t kMaxQueuedText = 4096;

}  // namespace

cDialogInput::cDialogInput(host::Host* host) : m_pHost(host) {}

// End does nothing when the input is not open, so an explicit End before destruction is not
// repeated.
cDialogInput::~cDialogInput() { End(); }

host::Host* cDialogInput::Target() const { return m_pHost ? m_pHost : host::TryGet(); }

void cDialogInput::Begin() {
    m_aKeys.clear();
    m_szText.clear();
    m_szComposition.clear();
    m_nCompositionCursor = m_nCompositionSelection = 0;
    m_bControl[0] = m_bControl[1] = m_bShift[0] = m_bShift[1] = false;
    if (host::Host* h = Target()) h->StartTextInput();
    m_bOpen = true;
}

void cDialogInput::End() {
    if (!m_bOpen) return;
    m_bOpen = false;
    m_szComposition.clear();
    if (host::Host* h = Target()) h->StopTextInput();
}

void cDialogInput::TrackModifier(int vk, bool down) {
    namespace v = host::vk;
    // The generic Control and Shift codes share the left slot: press LControl and RControl,
    // release RControl, and ControlHeld is still true.
    if (vk == v::LControl || vk == v::Control) m_bControl[0] = down;
    if (vk == v::RControl) m_bControl[1] = down;
    if (vk == v::LShift || vk == v::Shift) m_bShift[0] = down;
    if (vk == v::RShift) m_bShift[1] = down;
}

bool cDialogInput::Feed(const host::Event& event) {
    switch (event.kind) {
        case host::EventKind::KeyDown:
            // Modifiers are tracked even while composing, so their state is right once the
            // composition ends.
            TrackModifier(event.vk, true);
            // Enter, Back and the arrows confirm and edit the composition;
            // the dialog must not also act on them.
            if (IsComposing()) return true;
            // Once 256 keys wait, further presses are dropped.
            if (m_aKeys.size() < kMaxQueuedKeys) m_aKeys.push_back(cKey{event.vk, event.repeat, ControlHeld(), ShiftHeld()});
            return true;
        case host::EventKind::KeyUp:
            TrackModifier(event.vk, false);
            return true;
        case host::EventKind::TextInput:
            // A commit ends the composition it came from.
            m_szComposition.clear();
            m_nCompositionCursor = m_nCompositionSelection = 0;
            // Text that is not valid UTF-8, or would push the buffer past 4096 bytes, is dropped
            // whole, not cut.
            if (IsValidUtf8(event.text) && m_szText.size() + event.text.size() <= kMaxQueuedText)
                m_szText += event.text;
            return true;
        case host::EventKind::TextEditing:
            // Invalid UTF-8 leaves an empty composition, which IsComposing reads as not composing.
            m_szComposition = IsValidUtf8(event.text) ? event.text : std::string();
            m_nCompositionCursor = event.editStart;
            m_nCompositionSelection = event.editLength;
            return true;
        case host::EventKind::FocusLost:
            // Releases made elsewhere never arrive.
            m_bControl[0] = m_bControl[1] = m_bShift[0] = m_bShift[1] = false;
            // False so the caller still handles the focus change itself.
            return false;
        default:
            return false;
    }
}

bool cDialogInput::NextKey(cKey& key) {
    if (m_aKeys.empty()) return false;
    key = m_aKeys.front();
    m_aKeys.pop_front();
    return true;
}

std::string cDialogInput::TakeText() {
    std::string text;
    // Swapping hands the text over and leaves the buffer empty for the next commits.
    text.swap(m_szText);
    return text;
}

void cDialogInput::SetTextArea(int x, int y, int width, int height) {
    if (host::Host* h = Target()) h->SetTextInputArea(x, y, width, height);
}
