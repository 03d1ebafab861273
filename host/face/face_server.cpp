/*
 * Turns a posted package into a JSON reply: it is parsed, its pictures are measured, and its type
 * decides whether a likeness is stored, looked up or removed. Each request opens the enrolment
 * file anew, so no state is kept in memory between requests. A face is compared only with the
 * accounts of the installation that sent it.
 */
#include "host/face/face_server.h"

#include <json/json.h>
#include <sharekit/convert.h>
#include <sharekit/system.h>

#include "host/core/bag_store.h"
#include "host/face/face_request.h"

namespace host {
namespace {

// A bag for each installation, with each account's likeness under the account's text.
BagStore OpenEnrolments() { return BagStore(Util::Sys::GetProfileDir() + L"\\FaceServer.dat"); }

Key<CZvBuffer> LikenessOf(const CZvStringW& account) { return {account.c_str()}; }

// A recognised account 10001 gives ret 0 and a yuvos array that holds "10001"; without an account
// there is no yuvos at all.
std::string Reply(FaceVerdict verdict, const CZvStringW& account = {}) {
  Json::Value reply;
  reply["ret"] = static_cast<int>(verdict);
  if (!account.empty()) reply["yuvos"].append(Util::Convert::Utf8FromWS(account));
  return Json::FastWriter().write(reply);
}

// Without a likeness the account is forgotten.
std::string Store(const FaceRequest& request, const std::optional<CZvBuffer>& likeness) {
  if (request.account.empty()) return Reply(FaceVerdict::Malformed);
  const bool saved = OpenEnrolments().Save([&](const DataBag& enrolments) {
    const DataBag accounts = enrolments.CreateChild(request.installation.c_str());
    // Binding and unbinding share this step: unbinding ends here, and binding then sets the new
    // likeness.
    accounts.Remove(LikenessOf(request.account));
    if (likeness) accounts.Set(LikenessOf(request.account), *likeness);
  });
  return Reply(saved ? FaceVerdict::Done : FaceVerdict::CannotStore);
}

// The nearest likeness wins, and of two equally near the later one: distances of 900, 400 and 400
// give the third account. Those beyond the tolerance have no distance and are passed over.
std::string Recognise(const FaceRequest& request, const CZvBuffer& likeness) {
  const DataBag accounts = OpenEnrolments().Read().OpenChild(request.installation.c_str());
  CZvStringW best;
  int bestDistance = INT_MAX;
  for (const CZvStringW& account : accounts.Keys()) {
    const auto distance = CompareLikeness(likeness, accounts.Get(LikenessOf(account)));
    if (!distance || *distance > bestDistance) continue;
    best = account;
    bestDistance = *distance;
  }
  return Reply(best.empty() ? FaceVerdict::UnknownFace : FaceVerdict::Done, best);
}

}  // namespace

std::string AnswerFaceRequest(ByteSpan package) {
  // The pictures point into the package, so it must stay in place until the reply is made.
  const auto request = ParseFaceRequest(package);
  if (!request) return Reply(FaceVerdict::Malformed);

  const auto likeness = MeasureLikeness(request->pictures);
  switch (request->type) {
    case FaceRequestType::Bind: return likeness ? Store(*request, likeness) : Reply(FaceVerdict::NoFace);
    case FaceRequestType::Detect: return likeness ? Recognise(*request, *likeness) : Reply(FaceVerdict::NoFace);
    // Needs no picture, so a missing likeness is no failure here.
    case FaceRequestType::Unbind: return Store(*request, std::nullopt);
  }
  // The type is a number from the package and may match none of the cases.
  return Reply(FaceVerdict::Malformed);
}

CZvStringW ServeFaceRequests(LoopbackServer& server) {
  server.Route("/face", [](const HttpRequest& request) {
    return HttpResponse{.contentType = "application/json", .body = AnswerFaceRequest(AsBytes(request.body))};
  });
  return server.Url(L"/face");
}

}  // namespace host
