#include "film.h"

#include <pixkit/rgb24.h>
#include <sharekit/file.h>
#include <sharekit/system.h>

#include <algorithm>
#include <array>
#include <functional>

namespace {

constexpr wchar_t kDefaultSample[] = L"ada";

CZvStringW FilmFolder() {
  const CZvStringW choice = Util::Sys::GetEnvironmentText(L"YUVO_CAMERA");
  if (choice.find_first_of(L"\\/") != choice.npos) return choice;
  return Util::Sys::GetInstallDir() + L"\\camera\\" + (choice.empty() ? kDefaultSample : choice);
}

bool IsPictureName(const CZvStringW& file) {
  const CZvStringW name = ToLower(file);
  return std::ranges::any_of(std::array{L".png", L".jpg", L".jpeg", L".gif", L".bmp"},
                             [&](LPCWSTR extension) { return name.ends_with(extension); });
}

}  // namespace

std::vector<CZvStringW> ListFilmPictures() {
  std::vector<CZvStringW> files = FS::ListFiles(FilmFolder());
  std::erase_if(files, std::not_fn(IsPictureName));
  return files;
}

FilmFrame LoadFilmFrame(const CZvStringW& file, SIZE size) {
  const UniqueTexture picture(DecodeTexture(FS::ReadAll(file).value_or(CZvBuffer()).Bytes()));
  const UniqueCanvas canvas(CreateCanvas(size.cx, size.cy));
  if (!picture || !canvas) return {};
  DrawTexture(canvas.get(), {0, 0, size.cx, size.cy}, picture.get());

  const UniqueTexture scaled(GetTexture(canvas.get()));
  FilmFrame frame(size.cx * size.cy * 3);
  pix::PackRgb24(TextureLock(scaled.get()), frame);
  return frame;
}
