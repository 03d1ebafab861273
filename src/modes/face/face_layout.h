// The one layout file that holds all the views of face login.
#pragma once

#include "services/resources.h"

inline CZvStringW GetFaceLayout(LPCWSTR node) { return GetXtmlPath() + L"Signdeck2\\FaceSigndeck.xml|" + node; }
