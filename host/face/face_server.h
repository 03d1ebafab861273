// The sample face server: it binds a face to an account, names the account of a face, and unbinds. Enrolments belong
// to the installation that made them, and are kept in the profile's file "FaceServer.dat".
#pragma once

#include "host/web/loopback_server.h"

#include <sharekit/buffer.h>

namespace host {

// The "ret" of a reply.
enum class FaceVerdict : int { Done = 0, Malformed = 1, NoFace = 2, UnknownFace = 3, CannotStore = 4 };

// The JSON reply to a package. Safe on any thread.
std::string AnswerFaceRequest(ByteSpan package);

// Answers on the server from now on, and gives the address to post to.
CZvStringW ServeFaceRequests(LoopbackServer& server);

}  // namespace host
