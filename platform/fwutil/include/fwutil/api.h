// Marks what FwUtil.dll exports.
#pragma once

#ifdef FWUTIL_EXPORTS
#define FWUTIL_API __declspec(dllexport)
#else
#define FWUTIL_API __declspec(dllimport)
#endif
