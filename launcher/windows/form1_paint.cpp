// Drawing of Form1's window: the background picture with the labels and the shape on it, the
// frame, the start picture, and the colours of the frame's boxes.
#include <algorithm>

#include "windows/form1_window.h"
#include "windows/windows_text.h"

namespace kalvr {
namespace {

const COLORREF BlueGreen = RGB(0, 192, 192);
const COLORREF StartTextColour = RGB(255, 240, 200);

}  // namespace

HBRUSH Form1Window::ControlColours(HDC dc, HWND control) const {
  if (std::find(flagBoxes_.begin(), flagBoxes_.end(), control) == flagBoxes_.end()) return nullptr;
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkColor(dc, RGB(0, 0, 0));
  return black_.get();
}

// Black inside, an etched line around, and the caption set into the top line in blue-green.
void Form1Window::PaintFrame(HDC dc) const {
  RECT inside;
  GetClientRect(frame_, &inside);
  FillRect(dc, &inside, black_.get());
  HGDIOBJ previous = SelectObject(dc, labelFont_.get());
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  RECT line = inside;
  line.top += metrics.tmHeight / 2;
  DrawEdge(dc, &line, EDGE_ETCHED, BF_RECT);

  std::wstring caption = Utf16(form_.Frame1.Caption());
  SIZE size;
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
  const int left = Scale(6);
  const int gap = Scale(2);
  RECT text{left, 0, left + size.cx + 2 * gap, metrics.tmHeight};
  SetBkColor(dc, RGB(0, 0, 0));
  SetTextColor(dc, BlueGreen);
  ExtTextOutW(dc, left + gap, 0, ETO_OPAQUE | ETO_CLIPPED, &text, caption.c_str(),
              static_cast<UINT>(caption.size()), nullptr);
  SelectObject(dc, previous);
}

// The picture at its own size from the given corner, as a picture box shows it.
void Form1Window::DrawBitmap(HDC dc, HBITMAP bitmap, int left, int top) const {
  BITMAP size{};
  GetObjectW(bitmap, sizeof size, &size);
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(source, bitmap);
  SetStretchBltMode(dc, HALFTONE);
  StretchBlt(dc, left, top, Scale(size.bmWidth), Scale(size.bmHeight), source, 0, 0, size.bmWidth, size.bmHeight,
             SRCCOPY);
  SelectObject(source, previous);
  DeleteDC(source);
}

void Form1Window::PaintBackground(HDC dc) const {
  const forms::Rect& r = form_.Picture1.Bounds();
  DrawBitmap(dc, background_.get(), Scale(r.left), Scale(r.top));
}

void Form1Window::PaintLabelsAndShape(HDC dc) const {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, BlueGreen);
  HGDIOBJ previousFont = SelectObject(dc, labelFont_.get());
  for (const forms::Label* label : labels_) {
    const forms::Rect& r = label->Bounds();
    RECT place{Scale(r.left), Scale(r.top), Scale(r.left + r.width), Scale(r.top + r.height)};
    std::wstring caption = Utf16(label->Caption());
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &place, DT_LEFT | DT_TOP | DT_NOPREFIX);
  }
  SelectObject(dc, previousFont);

  const forms::Rect& r = form_.Shape1.Bounds();
  HPEN pen = CreatePen(PS_INSIDEFRAME, std::max(1, Scale(1)), BlueGreen);
  HGDIOBJ previousPen = SelectObject(dc, pen);
  HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, Scale(r.left), Scale(r.top), Scale(r.left + r.width), Scale(r.top + r.height));
  SelectObject(dc, previousBrush);
  SelectObject(dc, previousPen);
  DeleteObject(pen);
}

void Form1Window::DrawStartPicture(const DRAWITEMSTRUCT& item) const {
  DrawBitmap(item.hDC, start_.get(), item.rcItem.left, item.rcItem.top);
  RECT face = item.rcItem;
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, StartTextColour);
  HGDIOBJ previous = SelectObject(item.hDC, startFont_.get());
  DrawTextW(item.hDC, L"START", -1, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(item.hDC, previous);
}

}  // namespace kalvr
