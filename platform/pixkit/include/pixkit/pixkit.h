// Textures and canvases in software. A texture is a block of 32-bit pixels (blue, green, red, alpha; the colours
// premultiplied by the alpha; top row first), and a canvas is a texture that can be drawn into.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#ifdef PIXKIT_EXPORTS
#define PIXKIT_API __declspec(dllexport)
#else
#define PIXKIT_API __declspec(dllimport)
#endif

struct PixTexture;
struct PixCanvas;

// 0xAARRGGBB, not premultiplied.
using PixColor = uint32_t;

struct PixLockedBits {
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes per row
  BYTE* bits = nullptr;
};

inline constexpr DWORD kPixCanvasMemory = 0;
inline constexpr DWORD kPixCanvasDevice = 1;  // backed by a DIB section, so that GetCanvasDC answers

inline constexpr DWORD kPixFilterBilinear = 0;
inline constexpr DWORD kPixFilterSmooth = 0x01000000;  // also averages, where a picture shrinks to under a half

inline constexpr DWORD kPixDrawStretched = 0;
inline constexpr DWORD kPixDrawUnscaled = 1;  // at its own size, cut off at the rectangle

// A transparent texture. Null when a side is not between 1 and 8192 pixels.
PIXKIT_API PixTexture* CreateTexture(int width, int height);
// Decodes a PNG, JPEG, GIF or BMP picture. Null when the bytes are none of these.
PIXKIT_API PixTexture* DecodeTexture(std::span<const BYTE> encoded);
// Textures are counted: this gives up one reference, and accepts null.
PIXKIT_API void ReleaseTexture(PixTexture* texture);
PIXKIT_API SIZE GetTextureSize(const PixTexture* texture);
// The pixels stay where they are until the matching unlock, even if the texture is released in between.
PIXKIT_API BOOL LockTextureBits(PixTexture* texture, PixLockedBits* locked);
PIXKIT_API void UnlockTextureBits(PixTexture* texture);

// A transparent canvas, with the size limits of a texture.
PIXKIT_API PixCanvas* CreateCanvas(int width, int height, DWORD kind = kPixCanvasMemory);
PIXKIT_API void DeleteCanvas(PixCanvas* canvas);
// The canvas's live pixels, with a reference for the caller.
PIXKIT_API PixTexture* GetTexture(PixCanvas* canvas);
// Ends the canvas and hands its pixels to the caller.
PIXKIT_API PixTexture* CanvasToTexture(PixCanvas* canvas);
PIXKIT_API HDC GetCanvasDC(PixCanvas* canvas);

PIXKIT_API void SetCanvasFilter(PixCanvas* canvas, DWORD filter);
// The window that the canvas is meant for, if any.
PIXKIT_API HWND GetCanvasWindow(const PixCanvas* canvas);
PIXKIT_API void SetCanvasWindow(PixCanvas* canvas, HWND window);
// As in GDI, a point is drawn at point - window origin + viewport origin. Both answer the previous origin.
PIXKIT_API POINT SetWindowOrg(PixCanvas* canvas, POINT origin);
PIXKIT_API POINT SetViewportOrg(PixCanvas* canvas, POINT origin);
PIXKIT_API RECT ToCanvasPixels(const PixCanvas* canvas, RECT rect);
// Drawing is limited to the clip, which is in the canvas's own pixels.
PIXKIT_API RECT GetCanvasClip(const PixCanvas* canvas);
PIXKIT_API void SetCanvasClip(PixCanvas* canvas, const RECT& clip);

// Makes every pixel inside the clip transparent.
PIXKIT_API void ClearCanvas(PixCanvas* canvas);
PIXKIT_API void FillSolidRect(PixCanvas* canvas, const RECT& rect, PixColor color);
// Blends the texture over the canvas.
PIXKIT_API void DrawTexture(PixCanvas* canvas, const RECT& rect, PixTexture* texture, DWORD mode = kPixDrawStretched,
                            BYTE alpha = 255);

struct PixDeleter {
  void operator()(PixTexture* texture) const { ReleaseTexture(texture); }
  void operator()(PixCanvas* canvas) const { DeleteCanvas(canvas); }
};
using UniqueTexture = std::unique_ptr<PixTexture, PixDeleter>;
using UniqueCanvas = std::unique_ptr<PixCanvas, PixDeleter>;

// Keeps a texture's bits locked for a scope. False when there is no texture.
class TextureLock : public PixLockedBits {
 public:
  explicit TextureLock(PixTexture* texture) : m_texture(LockTextureBits(texture, this) ? texture : nullptr) {}
  ~TextureLock() { UnlockTextureBits(m_texture); }
  TextureLock(const TextureLock&) = delete;
  TextureLock& operator=(const TextureLock&) = delete;

  explicit operator bool() const { return m_texture != nullptr; }
  uint32_t* Row(int y) const { return static_cast<uint32_t*>(static_cast<void*>(bits + y * pitch)); }

 private:
  PixTexture* m_texture;
};
