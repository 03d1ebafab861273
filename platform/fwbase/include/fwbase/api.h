// Marks what FwBase.dll exports.
#pragma once

#ifdef FWBASE_EXPORTS
#define FWBASE_API __declspec(dllexport)
#else
#define FWBASE_API __declspec(dllimport)
#endif
