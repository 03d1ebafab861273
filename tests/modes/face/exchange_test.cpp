// From a camera's picture to the server's reply: the face library, the package, the sample server and the reply reader.
#include <gmock/gmock.h>

#include "host/face/face_request.h"
#include "host/face/face_server.h"
#include "modes/face/server/package.h"
#include "modes/face/server/reply.h"
#include "samples.h"
#include "support/mutations.h"

using namespace std::string_view_literals;

namespace {

constexpr GUID kHere = com::Guid("00112233-4455-6677-8899-aabbccddeeff");
constexpr GUID kElsewhere = com::Guid("00112233-4455-6677-8899-aabbccddee00");

std::vector<BYTE> Pack(FaceRequestType type, LPCWSTR account, const std::vector<FaceCaptureRecord>& records,
                       REFGUID installation = kHere) {
  return BuildFacePackage(LoadVisagepak(), type, *MakeFacePackageHeader(account, installation), records).bytes;
}

int Bind(LPCWSTR account, const FaceCaptureRecord& face) {
  return GetJsonInt(host::AnswerFaceRequest(Pack(FaceRequestType::Bind, account, std::vector(5, face))), "ret");
}

CZvStringW Recognise(const FaceCaptureRecord& face, REFGUID installation = kHere) {
  return GetJsonString(host::AnswerFaceRequest(Pack(FaceRequestType::Detect, L"", {face}, installation)), "yuvos");
}

}  // namespace

TEST(FaceLibrary, FindsTheFaceWhereItIsAndNoneInAnEmptyRoom) {
  const FaceCaptureRecord first = SampleFace(L"ada\\1"), second = SampleFace(L"ada\\2");
  EXPECT_NEAR(first.face.x + first.face.width / 2, 316 * 388 / 640, 2);
  EXPECT_NEAR(second.face.x - first.face.x, 10 * 388 / 640, 1);
  EXPECT_NEAR(first.eyes.leftX, (316 - 38) * 388 / 640, 2);
  EXPECT_NEAR(first.eyes.rightY, (200 - 8) * 302 / 480, 2);
  EXPECT_EQ(first.image.size(), first.width * first.height * 3u);

  EXPECT_TRUE(SampleFace(L"nobody\\1").image.empty());
}

TEST(FaceLibrary, GivesNoEntriesForAMissingOrForeignLibrary) {
  for (LPCWSTR name : {L"\\Missing.dll", L"\\Camlink.dll"}) {
    const VisagepakApi library = BindVisagepak(Util::Sys::GetExeDir() + name);
    EXPECT_FALSE(library.detect || library.createPackage);
    EXPECT_TRUE(BuildFacePackage(library, FaceRequestType::Unbind, {}, {}).bytes.empty());
  }
  EXPECT_FALSE(GetModuleHandleW(L"Camlink.dll"));
}

TEST(FaceCaptureRecord, StaysEmptyForAnIncompleteOrOverlongEvent) {
  FaceCaptureRecord source{.image = std::vector<BYTE>(kMaxFaceImageSize, 7), .width = 150, .height = 180}, record;
  record.Load(FaceEvent(source).bag);
  EXPECT_EQ(record.image, source.image);
  EXPECT_EQ(record.height, 180);

  record.Load(FaceEvent(source).bag.Set(FaceImage::kEyes, 0));
  EXPECT_TRUE(record.image.empty());

  source.image.push_back(7);
  record.Load(FaceEvent(source).bag);
  EXPECT_TRUE(record.image.empty());
}

TEST(FacePackage, CarriesImagesOfAnyLengthBackToBack) {
  const std::vector<FaceCaptureRecord> records{{.image = {1, 2, 3}, .width = 1, .height = 1}, {}, {.image = {4, 5}}};
  const auto package = Pack(FaceRequestType::Bind, L"zoë@example.org", records);

  const auto request = host::ParseFaceRequest(package);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->account, L"zoë@example.org");
  EXPECT_EQ(ToLower(request->installation), L"00112233-4455-6677-8899-aabbccddeeff");
  ASSERT_EQ(request->pictures.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(std::ranges::equal(request->pictures[i].pixels, records[i].image));
}

TEST(FacePackage, RefusesAnAccountOrAPackageThatDoesNotFit) {
  EXPECT_TRUE(MakeFacePackageHeader(CZvStringW(127, L'é'), kHere));
  EXPECT_FALSE(MakeFacePackageHeader(CZvStringW(127, L'é') + L'1', kHere));

  const VisagepakApi boastful{.createPackage = [](const uint8_t*, const int*, const int*, const int*, const FaceData*,
                                                  const EyePositions*, int, int, FacePackageHeader, FaceRequestType,
                                                  uint8_t*, int* length) { return *length = 162001; }};
  const FacePackage package = BuildFacePackage(boastful, FaceRequestType::Detect, {}, {});
  EXPECT_TRUE(package.overlong);
  EXPECT_TRUE(package.bytes.empty());
}

TEST(FaceServer, TellsTheSampleFacesApartUntilTheyAreUnbound) {
  const auto ada = SampleFace(L"ada\\2"), ben = SampleFace(L"ben\\2"), cleo = SampleFace(L"cleo\\2");
  EXPECT_EQ(Bind(L"10001", SampleFace(L"ada\\1")), 0);
  EXPECT_EQ(Recognise(ben), L"");
  EXPECT_EQ(Bind(L"10002", SampleFace(L"ben\\1")), 0);
  EXPECT_EQ(Recognise(cleo), L"");
  EXPECT_EQ(Bind(L"10003", SampleFace(L"cleo\\1")), 0);
  EXPECT_NE(Bind(L"10004", {}), 0);

  EXPECT_EQ(Recognise(ada), L"10001");
  EXPECT_EQ(Recognise(ben), L"10002");
  EXPECT_EQ(Recognise(cleo), L"10003");
  EXPECT_EQ(Recognise(ada, kElsewhere), L"");

  host::AnswerFaceRequest(Pack(FaceRequestType::Unbind, L"10001", {}));
  EXPECT_EQ(Recognise(ada), L"");
  EXPECT_EQ(Recognise(ben), L"10002");
}

TEST(FaceServer, ReadsNoFurtherThanADamagedPackage) {
  const FaceCaptureRecord small{.image = std::vector<BYTE>(10 * 12 * 3, 99), .width = 10, .height = 12};
  ForEachMutation(Pack(FaceRequestType::Detect, L"10001", {small, small}), 1500, [](ByteSpan package) {
    if (const auto request = host::ParseFaceRequest(package)) host::MeasureLikeness(request->pictures);
  });
}

TEST(FaceReply, GivesOnlyMembersOfTheRightType) {
  const std::string deep(5000, '[');
  const struct {
    std::string_view text;
    int ret;
    LPCWSTR account;
  } cases[] = {
      {R"({"ret":200,"yuvos":"zoë"})", 200, L"zoë"},
      {R"({"ret":-3,"yuvos":["12345","6"]})", -3, L"12345"},
      {"{\"ret\":0}\0 junk"sv, 0, L""},
      {R"({"ret":"0","yuvos":12345})", kNoJsonInt, L""},
      {R"({"ret":[0],"yuvos":[]})", kNoJsonInt, L""},
      {R"({"ret":99999999999,"yuvos":[["1"]]})", kNoJsonInt, L""},
      {R"([{"ret":0}])", kNoJsonInt, L""},
      {R"({"ret":0)", kNoJsonInt, L""},
      {"", kNoJsonInt, L""},
      {deep, kNoJsonInt, L""},
  };
  for (const auto& [text, ret, account] : cases) {
    EXPECT_EQ(GetJsonInt(text, "ret"), ret) << text.substr(0, 50);
    EXPECT_EQ(GetJsonString(text, "yuvos"), account) << text.substr(0, 50);
  }

  ForEachMutation(AsBytes(R"({"ret":0,"yuvos":["1000\u00e9\ud83d\ude00"]} /* */)"sv), 600, [](ByteSpan text) {
    GetJsonInt(AsChars(text), "ret");
    GetJsonString(AsChars(text), "yuvos");
  });
}
