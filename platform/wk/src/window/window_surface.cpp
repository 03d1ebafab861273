// What a window shows: its pixels, its outline and its opacity.

#include "paint/transform.h"
#include "window/window.h"

namespace wk {
namespace {

using Region = UniqueGdiObject<HRGN>;

// Shows where the root leaves a pixel uncovered, such as on the edge of a turned card.
constexpr PixColor kBackdrop = 0xFFDDE3EA;

Region Copy(const Region& region) {
  Region copy(region ? CreateRectRgn(0, 0, 0, 0) : nullptr);
  if (copy) CombineRgn(copy.Get(), region.Get(), nullptr, RGN_COPY);
  return copy;
}

bool Equal(const Region& a, const Region& b) { return a && b ? EqualRgn(a.Get(), b.Get()) : !a && !b; }

}  // namespace

void Window::Invalidate(const RECT& rect) {
  if (m_root && m_root->m_life == Element::Life::Open && !m_root->m_hidden) InvalidateRect(m_handle, &rect, FALSE);
}

void Window::Paint() {
  const HWND handle = m_handle;
  const Ref<Element> root = m_root;
  PAINTSTRUCT paint;
  const HDC screen = BeginPaint(handle, &paint);
  const ScopeExit endPaint([&] { EndPaint(handle, &paint); });

  // Taken out for the time of the painting, in case a paint handler makes the window paint again.
  UniqueCanvas buffer = std::move(m_backBuffer);
  const SIZE size = SizeOf(root->Bounds());
  const SIZE have = GetTextureSize(UniqueTexture(GetTexture(buffer.get())).get());
  if (have.cx != size.cx || have.cy != size.cy) buffer.reset(CreateCanvas(size.cx, size.cy, kPixCanvasDevice));
  if (!buffer) return;
  SetCanvasWindow(buffer.get(), handle);

  const RECT& dirty = paint.rcPaint;
  const Painter painter(buffer.get(), {}, dirty);
  painter.Fill(dirty, kBackdrop);
  root->Paint(painter);
  BitBlt(screen, dirty.left, dirty.top, Width(dirty), Height(dirty), GetCanvasDC(buffer.get()), dirty.left, dirty.top,
         SRCCOPY);
  m_backBuffer = std::move(buffer);
}

void Window::SetShape(Region shape) {
  m_customShape = std::move(shape);
  UpdateShape();
}

void Window::SetFlipMode(bool on) {
  m_flipMode = on;
  UpdateShape();
}

Region Window::WantedShape() const {
  const SIZE size = SizeOf(m_root->Bounds());
  if (m_flipMode && m_root->m_renderObject) {
    const auto corners = Outline(TransformOf(m_root->m_renderObject), size);
    return Region(CreatePolygonRgn(corners.data(), corners.size(), WINDING));
  }
  const int diameter = 2 * m_root->m_look.radius;
  if (m_customShape || diameter <= 0) return Copy(m_customShape);
  return Region(CreateRoundRectRgn(0, 0, size.cx + 1, size.cy + 1, diameter, diameter));
}

void Window::UpdateShape() {
  if (!m_root) return;
  Region wanted = WantedShape();
  if (Equal(wanted, m_shape)) return;
  m_shape = std::move(wanted);
  SetWindowRgn(m_handle, Copy(m_shape).Detach(), TRUE);
}

void Window::UpdateOpacity() {
  const BYTE opacity = m_root->Alpha();
  if (std::exchange(m_opacity, opacity) == opacity) return;
  const HWND handle = m_handle;
  const LONG style = GetWindowLongW(handle, GWL_EXSTYLE);
  if (!(style & WS_EX_LAYERED)) SetWindowLongW(handle, GWL_EXSTYLE, style | WS_EX_LAYERED);
  SetLayeredWindowAttributes(handle, 0, opacity, LWA_ALPHA);
}

}  // namespace wk
