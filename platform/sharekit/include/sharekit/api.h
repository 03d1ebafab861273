// Marks what Sharekit.dll exports.
#pragma once

#ifdef SHAREKIT_EXPORTS
#define SHAREKIT_API __declspec(dllexport)
#else
#define SHAREKIT_API __declspec(dllimport)
#endif
