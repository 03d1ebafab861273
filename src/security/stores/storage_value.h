// Values in a compound file. Each is one stream, inside storages that nest as a path such as "Outer\Inner" says.
#pragma once

#include <com/guid.h>

// A value of more than `capacity` bytes gives TYPE_E_BUFFERTOOSMALL and its size.
HRESULT ReadStorageValue(const char* file, const char* storagePath, const char* name, void* buffer, DWORD capacity,
                         DWORD* size);

// Makes the file and the storages where they are missing.
HRESULT WriteStorageValue(const char* file, const char* storagePath, const char* name, const void* data, DWORD size,
                          DWORD* written);

// S_OK for a compound file, S_FALSE for any other file.
HRESULT IsStorageFile(const char* file);

// Whether a read failed because the value is not there, as opposed to locked, damaged or too long.
inline bool IsValueMissing(HRESULT result) { return result == STG_E_FILENOTFOUND || result == STG_E_PATHNOTFOUND; }
