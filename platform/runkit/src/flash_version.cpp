#include <runkit/flash_version.h>

#include <utility>

bool Util::Misc::CheckOtherFlashVersion(int major, int minor) {
  constexpr std::pair kOldestUsable{10, 1};
  return std::pair(major, minor) >= kOldestUsable;
}
