#include "framework/head_image.h"

#include <sharekit/file.h>

#include "framework/controls.h"
#include "services/resources.h"

namespace {

constexpr RECT kSmallHeadRect{kSmallHeadInset, kSmallHeadInset, kFullHeadSize - kSmallHeadInset,
                              kFullHeadSize - kSmallHeadInset};

// Empty for an image without a picture.
std::optional<SIZE> MeasurePicture(IWkImage* image) {
  const TextureLock bits(ReadValue(image, &IWkImage::GetTexture));
  return bits ? std::optional(SIZE{bits.width, bits.height}) : std::nullopt;
}

}  // namespace

CComPtr<IWkImage> CreateHeadImage(const CZvStringW& path) {
  const auto image = CreateWkImage(!path.empty() && FS::IsFileExist(path) ? path : GetDefaultHeadImage());
  CallIfPresent(image, &IWkImage::SetDrawMode, WkDrawMode::Cover);
  return image;
}

bool IsSmallHeadImage(IWkImage* head) {
  const auto size = MeasurePicture(head);
  return size && (size->cx < kFullHeadSize || size->cy < kFullHeadSize);
}

void DrawHeadImage(IWkWin* control, IWkImage* head, PixCanvas* target, bool insetSmall) {
  const RECT client = ReadValue(control, &IWkWin::GetClientRect);
  const auto size = MeasurePicture(head);
  UniqueCanvas canvas(size ? CreateCanvas(client.right, client.bottom) : nullptr);
  if (!canvas) return;

  // A canvas of its own, as the window's does not smooth a picture that shrinks.
  SetCanvasFilter(canvas.get(), kPixFilterSmooth);
  SetCanvasWindow(canvas.get(), GetCanvasWindow(target));
  head->DrawTo(canvas.get(), insetSmall && size->cx < kFullHeadSize ? kSmallHeadRect : client);
  DrawTexture(target, client, UniqueTexture(CanvasToTexture(canvas.release())).get());
}

void SetImageMarginsBySize(IWkWin* control) {
  CComPtr<IWkImage> image;
  CallIfPresent(control, &IWkWin::GetBkImage, &image);
  if (!image) return;

  constexpr int kBorder = 1;
  const int margin = kBorder + (IsSmallHeadImage(image) ? kSmallHeadInset : 0);
  control->SetMargin({margin, margin, margin, margin});
}
