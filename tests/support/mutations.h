// Damaged copies of a valid input, for the readers of outside bytes. The run is bounded and the same every time; the
// traps of the checked build are what turn a stray read into a failure.
#pragma once

#include <sharekit/buffer.h>

#include <functional>

void ForEachMutation(ByteSpan valid, int count, const std::function<void(ByteSpan)>& read);

// For text, which is damaged by whole characters.
void ForEachMutation(std::wstring_view valid, int count, const std::function<void(std::wstring_view)>& read);
