// Marks what Basekit.dll exports.
#pragma once

#ifdef BASEKIT_EXPORTS
#define BASEKIT_API __declspec(dllexport)
#else
#define BASEKIT_API __declspec(dllimport)
#endif
