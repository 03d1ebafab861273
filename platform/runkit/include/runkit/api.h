// Marks what Runkit.dll exports.
#pragma once

#ifdef RUNKIT_EXPORTS
#define RUNKIT_API __declspec(dllexport)
#else
#define RUNKIT_API __declspec(dllimport)
#endif
