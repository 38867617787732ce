// Reads a running program's window from outside, as the end-to-end test needs it; one line a window,
// fields parted by tabs, texts in UTF-8.
//   window_probe TITLE: the window of that title: "window", its style, its client area's size and
//     its place on the screen; then every control inside it: "control", its class, its text, its
//     style, its place in its parent's client area, its place on the screen, whether it is visible,
//     its parent's number and its own, and what its kind tells (entries and selection, check, rows).
//   window_probe --list: the open list of a drop-down list: its rows' height and its inside height.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length, nullptr, nullptr);
  return out;
}

// GetWindowTextW gives only the captions of another program's windows, not what its controls hold.
std::wstring TextOf(HWND window) {
  wchar_t text[512] = L"";
  SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[128] = L"";
  GetClassNameW(window, name, 128);
  return name;
}

std::map<HWND, int> numbers;  // each window's number in the listing; the main window is 0

int NumberOf(HWND window) {
  auto found = numbers.find(window);
  return found == numbers.end() ? -1 : found->second;
}

std::string KindFacts(HWND window, const std::wstring& windowClass) {
  char facts[96] = "";
  if (windowClass == WC_COMBOBOXW) {
    std::snprintf(facts, sizeof facts, "entries=%d selected=%d", static_cast<int>(SendMessageW(window, CB_GETCOUNT, 0, 0)),
                  static_cast<int>(SendMessageW(window, CB_GETCURSEL, 0, 0)));
  } else if (windowClass == WC_BUTTONW) {
    std::snprintf(facts, sizeof facts, "check=%d", static_cast<int>(SendMessageW(window, BM_GETCHECK, 0, 0)));
  } else if (windowClass == WC_TABCONTROLW) {
    std::snprintf(facts, sizeof facts, "rows=%d selected=%d", static_cast<int>(SendMessageW(window, TCM_GETROWCOUNT, 0, 0)),
                  static_cast<int>(SendMessageW(window, TCM_GETCURSEL, 0, 0)));
  }
  return facts;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM) {
  numbers.emplace(control, static_cast<int>(numbers.size()));
  const std::wstring windowClass = ClassOf(control);
  RECT place;
  GetWindowRect(control, &place);
  POINT corner{place.left, place.top};
  ScreenToClient(GetParent(control), &corner);
  std::printf("control\t%s\t%s\t%08lx\t%ld,%ld,%ld,%ld\t%ld,%ld\t%d\t%d\t%d\t%s\n", Utf8(windowClass).c_str(),
              Utf8(TextOf(control)).c_str(), static_cast<unsigned long>(GetWindowLongW(control, GWL_STYLE)), corner.x,
              corner.y, place.right - place.left, place.bottom - place.top, place.left, place.top,
              IsWindowVisible(control) ? 1 : 0, NumberOf(GetParent(control)), NumberOf(control),
              KindFacts(control, windowClass).c_str());
  return TRUE;
}

BOOL CALLBACK PrintOpenList(HWND window, LPARAM) {
  if (ClassOf(window) != L"ComboLBox" || !IsWindowVisible(window)) return TRUE;
  RECT inside;
  GetClientRect(window, &inside);
  std::printf("list\t%d\t%ld\n", static_cast<int>(SendMessageW(window, LB_GETITEMHEIGHT, 0, 0)), inside.bottom - inside.top);
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_probe TITLE | --list\n");
    return 2;
  }
  if (std::wstring(argv[1]) == L"--list") {
    EnumWindows(PrintOpenList, 0);
    return 0;
  }
  HWND window = FindWindowW(nullptr, argv[1]);
  if (!window) {
    std::fprintf(stderr, "window_probe: no window titled %s\n", Utf8(argv[1]).c_str());
    return 1;
  }
  numbers.emplace(window, 0);
  RECT inside;
  GetClientRect(window, &inside);
  POINT corner{0, 0};
  ClientToScreen(window, &corner);
  RECT outside;
  GetWindowRect(window, &outside);
  std::printf("window\t%08lx\t%ld,%ld\t%ld,%ld\t%ld,%ld,%ld,%ld\n", static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE)),
              inside.right, inside.bottom, corner.x, corner.y, outside.left, outside.top, outside.right, outside.bottom);
  EnumChildWindows(window, PrintControl, 0);
  return 0;
}
