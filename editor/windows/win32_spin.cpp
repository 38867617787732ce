// Spin boxes: an edit with an up-down control at its right. The arrows, and the up and down arrow
// keys, step through the model; typing is filtered by the model; where typing is off every edit but
// the Delete key is refused, cutting and pasting included.
#include "windows/win32_controls.h"
#include "windows/win32_text.h"

namespace winview {
namespace {

constexpr WPARAM CtrlA = 0x01, CtrlC = 0x03, Backspace = 0x08;

class SpinBinding : public Binding {
 public:
  SpinBinding(WindowContext& context, forms::TSpinEdit& spin, const Placement& at)
      : Binding(context, spin),
        spin_(spin),
        edit_(PlaceControl(*this, context, WC_EDITW, spin, at.parent, at.origin,
                           ES_AUTOHSCROLL | WS_TABSTOP | (at.startsGroup ? WS_GROUP : 0), WS_EX_CLIENTEDGE)) {
    // The arrows take the right of the box's place; they step by the model, never by themselves.
    arrows_ = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_NOTHOUSANDS, 0, 0, 0,
                              0, at.parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(context.ControlId(*this))),
                              context.Instance(), nullptr);
    SendMessageW(arrows_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit_), 0);
    SendMessageW(arrows_, UDM_SETRANGE32, static_cast<WPARAM>(-1), 1);
    SetWindowSubclass(edit_, EditProc, 0, reinterpret_cast<DWORD_PTR>(this));
    Sync();
  }

  ~SpinBinding() override { RemoveWindowSubclass(edit_, EditProc, 0); }

  void Sync() override {
    if (WindowText(edit_) != spin_.Text()) Quietly([&] { SetWindowTextW(edit_, Utf16(spin_.Text()).c_str()); });
    SyncEnabled(edit_, spin_);
    SyncEnabled(arrows_, spin_);
  }

  void Command(WORD notification) override {
    if (Syncing()) return;
    if (notification == EN_CHANGE) {
      const std::string text = WindowText(edit_);
      Context().Run([this, text] { spin_.UserSetText(text); });
    } else if (notification == EN_KILLFOCUS) {
      Context().Run([this] { spin_.FocusLost(); });
    }
  }

  LRESULT Notify(const NMHDR& header) override {
    if (header.code != UDN_DELTAPOS) return 0;
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    if (GetFocus() != edit_) SetFocus(edit_);
    if (change.iDelta != 0) Step(change.iDelta > 0);
    return TRUE;  // the up-down keeps its own position
  }

 private:
  void Step(bool up) {
    Context().Run([this, up] { up ? spin_.UserStepUp() : spin_.UserStepDown(); });
  }

  // Whether the model lets a typed character (WM_CHAR) into the text.
  bool Takes(WPARAM typed) const {
    const bool typing = spin_.EditorEnabled();
    if (typed == CtrlA || typed == CtrlC) return true;
    if (typed == Backspace || typed < 0x20) return typing;  // the control letters cut, paste and undo
    if (typed >= 0x7F) return false;
    return spin_.AcceptsTypedChar(static_cast<char>(typed));
  }

  // Where typing is off, Shift+Delete cuts and Shift+Insert pastes.
  bool RefusesKey(WPARAM key) const {
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    return !spin_.EditorEnabled() && shift && (key == VK_DELETE || key == VK_INSERT);
  }

  static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<SpinBinding*>(data);
    switch (message) {
      case WM_KEYDOWN:
        if ((wParam == VK_UP || wParam == VK_DOWN) && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_CONTROL) >= 0) {
          self->Step(wParam == VK_UP);
          return 0;
        }
        if (self->RefusesKey(wParam)) {
          MessageBeep(MB_OK);
          return 0;
        }
        break;
      case WM_CHAR:
        if (!self->Takes(wParam)) {
          MessageBeep(MB_OK);
          return 0;
        }
        break;
      case WM_CUT:
      case WM_PASTE:
      case WM_UNDO:
      case EM_UNDO:
        if (!self->spin_.EditorEnabled()) {
          MessageBeep(MB_OK);
          return 0;
        }
        break;
      default:
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
  }

  forms::TSpinEdit& spin_;
  HWND edit_;
  HWND arrows_ = nullptr;
};

}  // namespace

std::unique_ptr<Binding> BindSpinEdit(WindowContext& context, forms::TSpinEdit& spin, const Placement& at) {
  return std::make_unique<SpinBinding>(context, spin, at);
}

}  // namespace winview
