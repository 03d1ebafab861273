#include "modes/face/face_library.h"

#include <com/class_factory.h>
#include <sharekit/handle.h>
#include <sharekit/system.h>

namespace {

VisagepakApi g_api;
bool g_attempted = false;

}  // namespace

VisagepakApi BindVisagepak(const CZvStringW& path) {
  UniqueModule library(LoadLibraryW(path.c_str()));
  const VisagepakApi api{
      FindExport<decltype(OVNFaceInitilize)>(library.Get(), "OVNFaceInitilize"),
      FindExport<decltype(OVNFaceDetect)>(library.Get(), "OVNFaceDetect"),
      FindExport<decltype(OVNImageCut)>(library.Get(), "OVNImageCut"),
      FindExport<decltype(OVNFaceUnInitilize)>(library.Get(), "OVNFaceUnInitilize"),
      FindExport<decltype(OVNHttpPackageCreate)>(library.Get(), "OVNHttpPackageCreate"),
  };
  if (!api.initialize || !api.detect || !api.uninitialize) return {};

  (void)library.Detach();
  api.initialize();
  return api;
}

const VisagepakApi& LoadVisagepak() {
  if (!std::exchange(g_attempted, true)) g_api = BindVisagepak(Util::Sys::GetExeDir() + L"\\Visagepak.dll");
  return g_api;
}

const VisagepakApi& GetVisagepak() { return g_api; }
