#include <basekit/server_control.h>

#include <map>

namespace {
std::map<unsigned, bool> g_bits;
}

bool Util::Misc::IsServerControlBitOn(unsigned bit) { return g_bits.contains(bit) && g_bits.at(bit); }

void Util::Misc::SetServerControlBit(unsigned bit, bool on) { g_bits[bit] = on; }
