#include <fwutil/sound.h>

#include <mmsystem.h>

void Util::Misc::ZvPlaySound(const CZvStringW& file, bool inBackground) {
  PlaySoundW(file.c_str(), nullptr, SND_FILENAME | SND_NODEFAULT | (inBackground ? SND_ASYNC : SND_SYNC));
}
