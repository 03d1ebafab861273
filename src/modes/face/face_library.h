// Visagepak.dll, bound at run time. Without it there is a preview, but no detection and no request to the server.
#pragma once

#include <sharekit/string.h>
#include <visagepak/visagepak.h>

// An entry that is null is not available.
struct VisagepakApi {
  decltype(OVNFaceInitilize)* initialize;
  decltype(OVNFaceDetect)* detect;
  decltype(OVNImageCut)* cut;
  decltype(OVNFaceUnInitilize)* uninitialize;
  decltype(OVNHttpPackageCreate)* createPackage;
};

// Loads and initialises a library for the life of the process. One that cannot detect is unloaded, and gives no
// entries.
VisagepakApi BindVisagepak(const CZvStringW& path);

// The library beside the program. Only the first call of the process tries to bind it.
const VisagepakApi& LoadVisagepak();

// What has been bound so far.
const VisagepakApi& GetVisagepak();
