#include "services/logo/login_logo.h"

#include <gmock/gmock.h>
#include <sharekit/convert.h>
#include <sharekit/crypto.h>
#include <sharekit/file.h>

#include "host/core/platform.h"
#include "host/web/loopback_server.h"
#include "services/logo/logo_cache.h"
#include "services/logo/logo_choice.h"
#include "services/reports/data_report_mgr.h"
#include "support/report_recorder.h"
#include "support/test_clock.h"

namespace {

using namespace LogoEntry;
using namespace LogoSkin;
using testing::ElementsAre;
using testing::IsEmpty;

CZvStringW HashOf(std::string_view content) { return Util::Encode::Encode16(Util::Crypto::Md5(AsBytes(content))); }
CZvStringW Cached(std::string_view content) { return L"GlobalSysMisc:LogoFile\\1033\\" + HashOf(content); }
void PutInCache(std::string_view content) { ASSERT_TRUE(FS::WriteAtomically(Cached(content), AsBytes(content))); }

DataArray List(std::initializer_list<DataBag> bags) {
  const DataArray list = DataArray::Create();
  for (const DataBag& bag : bags) list.Append(bag);
  return list;
}

DataBag Entry(std::string_view image, LPCWSTR start = L"20000101", LPCWSTR end = L"99991231") {
  return DataBag::Create().Set(kId, L"42").Set(kHashCode, HashOf(image)).Set(kStartTime, start).Set(kEndTime, end);
}

// Gives every place the same logo.
DataBag Group(LPCWSTR audience, LPCWSTR id = L"42") {
  const DataArray places = DataArray::Create();
  for (const LPCWSTR skin : {kMini2012, kStandard2011, kLoginingTop, kLoginingMid, kMini2013}) {
    places.Append(DataBag::Create().Set(LogoPlace::kName, skin).Set(LogoPlace::kId, id));
  }
  return DataBag::Create().Set(LogoGroup::kVasFlag, audience).Set(LogoGroup::kPlace, places);
}

class FlashPlayer : public CComObjectRoot<>, public IFlashCheck {
 public:
  using Interfaces = InterfaceMap<IFlashCheck>;
  STDMETHODIMP CheckFlash() override { return S_OK; }
};

class LoginLogo : public testing::Test {
 protected:
  LoginLogo() {
    logo->Initialize();
    server.Route("/files/*", [](const host::HttpRequest& request) {
      return host::HttpResponse{.body = request.path.substr(request.path.rfind('/') + 1)};
    });
  }

  DataBag Run(LPCWSTR skin, HRESULT expected = S_OK) {
    DataBag chosen;
    EXPECT_EQ(logo->RunLogo(CZvBSTR(skin).Get(), &chosen), expected) << testing::PrintToString(skin);
    return chosen;
  }

  // The server answers with the name that it is asked for.
  CZvStringW UrlOf(std::string_view content) const { return server.Url(L"/files/" + Util::Convert::Utf8ToWS(content)); }

  DataBag Task(std::string_view image, std::string_view flash = {}) const {
    const DataBag task = DataBag::Create().Set(LogoDownloadTask::kFlag, DownloadTaskFlag::Nothing);
    if (!image.empty()) task.Set(kDownloadUrl, UrlOf(image)).Set(kHashCode, HashOf(image));
    if (!flash.empty()) task.Set(kDownloadUrlForFlash, UrlOf(flash)).Set(kHashCodeForFlash, HashOf(flash));
    return task;
  }

  void Announce(const DataArray& entries, const DataArray& tasks = {}) {
    logo->SetLogoLists({entries, List({Group(L"Normal")}), tasks});
    ASSERT_TRUE(PumpUntil([&] { return !logo->IsDownloading(); }));
  }

  static std::vector<std::string> CacheContents() {
    std::vector<std::string> contents;
    for (const CZvStringW& file : FS::ListFiles(GetLogoCacheFolder())) {
      contents.emplace_back(AsChars(FS::ReadAll(file).value()));
    }
    std::ranges::sort(contents);
    return contents;
  }

  host::Platform platform;
  host::LoopbackServer server;
  const CComPtr<ReportRecorder> reports = ReportRecorder::Subscribe();
  const CComPtr<CComObject<CNewLoginLogo>> logo = CreateComObject<CNewLoginLogo>();
};

TEST_F(LoginLogo, HandsOutTheSkinsDefaultsWhenNothingIsAnnounced) {
  const auto isGif = [](const DataBag& entry) {
    return AsChars(FS::ReadAll(entry.Get(kFilePath)).value()).starts_with("GIF");
  };
  const DataBag plain = Run(kLoginingTop);
  EXPECT_EQ(plain.Keys().size(), 13u);
  EXPECT_THAT((std::vector{plain.Get(kId), plain.Get(kTimeStamp), plain.Get(kStartTime), plain.Get(kEndTime),
                           plain.Get(kLinkUrl), plain.Get(kFilePath)}),
              ElementsAre(L"3", L"1", L"0", L"0", L"", L"platformmisc:Signdeck\\LogoFile\\1033\\Logining.gif"));
  EXPECT_TRUE(isGif(plain));
  for (const LPCWSTR skin : {kMini2012, kStandard2011, kLoginingMid, kMini2013}) Run(skin, E_FAIL);
  for (const LPCWSTR skin : {L"", L"Logining_top"}) Run(skin, E_INVALIDARG);
  EXPECT_EQ(logo->RunLogo(CZvBSTR(kLoginingTop).Get(), nullptr), E_INVALIDARG);

  logo->SetVipFlag(1);
  const DataBag vip = Run(kLoginingTop);
  EXPECT_EQ(vip.Get(kId), L"4");
  EXPECT_EQ(vip.Get(kLinkUrl), L"https://vip.yuvo.example/");
  EXPECT_THAT(vip.Get(kFilePath), testing::EndsWith(L"Logining_Vip.gif"));
  EXPECT_TRUE(isGif(vip));
  Run(kLoginingMid, E_FAIL);
  logo->SetVipLevel(11);
  EXPECT_EQ(Run(kLoginingMid).Get(kPrompt), L"Welcome back, VIP11 member");
  logo->SetVipLevel(12);
  EXPECT_EQ(Run(kLoginingMid).Get(kPrompt), L"Welcome back,  member");
  EXPECT_THAT(reports->heard, IsEmpty());
}

TEST_F(LoginLogo, DownloadsChecksCachesShowsAndExpiresALogo) {
  const auto counter = CreateComObject<CLoginDataReportMgr>();
  counter->Initialize();
  platform.GetCore().RegisterService<ILoginDataReportMgr>(counter);
  const DataBag entry = Entry("spring");
  const DataArray tasks = List({Task("spring")});

  Announce(List({entry}), tasks);
  EXPECT_THAT(CacheContents(), ElementsAre("spring"));
  EXPECT_EQ(tasks.Count(), 0u);
  EXPECT_EQ(Util::Encode::Encode16(Util::DataReport::TakeReports()[kBannerReportId]), L"0102000002020100");

  for (const LPCWSTR skin : {kMini2012, kStandard2011, kLoginingTop, kMini2013}) {
    EXPECT_EQ(Run(skin).Get(kFilePath), Cached("spring"));
  }
  Run(kLoginingMid, E_FAIL);
  entry.Set(kPrompt, L"Spring is here");
  Run(kLoginingMid);
  EXPECT_THAT(reports->heard, ElementsAre(CZvStringW(LogoShownReportId), CZvStringW(LogoShownReportId),
                                          CZvStringW(LoginingLogoShownReportId)));

  entry.Set(kEndTime, std::to_wstring(GetTodayNumber()));
  EXPECT_EQ(Run(kLoginingTop).Get(kId), L"3");
  EXPECT_THAT(CacheContents(), IsEmpty());
}

TEST_F(LoginLogo, KeepsNoWrongFileAndGoesOnAfterEveryFailure) {
  Announce({}, List({
                   Task("expected").Set(kDownloadUrl, UrlOf("forged")),
                   Task("missing").Set(kDownloadUrl, server.Url(L"/nowhere")),
                   Task("bad image address").Set(kDownloadUrl, L"?"),
                   Task("", "bad Flash address").Set(kDownloadUrlForFlash, L"?"),
                   Task("good"),
               }));
  EXPECT_THAT(CacheContents(), ElementsAre("good"));
  EXPECT_THAT(FS::ListFiles(L"GlobalSysMisc:Downloads"), IsEmpty());
}

TEST_F(LoginLogo, FinishesEveryTaskThatAnnouncesTheFileThatArrived) {
  // The first task's own download fails, so both wait for the same picture when the second one's arrives.
  const DataArray tasks = List({Task("shared").Set(kDownloadUrl, server.Url(L"/nowhere")), Task("shared")});
  Announce({}, tasks);
  EXPECT_THAT(CacheContents(), ElementsAre("shared"));
  EXPECT_EQ(tasks.Count(), 0u);
}

TEST_F(LoginLogo, FetchesAnImagesFlashFileOnlyWhereItCanBePlayed) {
  Announce({}, List({Task("image 1", "flash 1")}));
  EXPECT_THAT(CacheContents(), ElementsAre("image 1"));

  platform.GetCore().SetObjectCreator(
      [](REFCLSID, REFIID iid, void** object) { return CreateComInstance<FlashPlayer>(nullptr, iid, object); });
  const DataArray tasks = List({Task("image 2", "flash 2"), Task("", "flash 3")});
  Announce(List({Entry("not fetched").Set(kHashCodeForFlash, HashOf("flash 3"))}), tasks);
  EXPECT_THAT(CacheContents(), ElementsAre("flash 2", "flash 3", "image 1", "image 2"));
  EXPECT_EQ(tasks.Count(), 0u);

  EXPECT_EQ(Run(kMini2013).Get(kFilePathForFlash), Cached("flash 3"));
  Run(kMini2012, E_FAIL);
}

TEST_F(LoginLogo, NeverMakesAPathOfAHashThatIsNotHexadecimal) {
  PutInCache("so that the folder exists");
  const CZvStringW victim = L"GlobalSysMisc:victim";
  FS::WriteAtomically(victim, AsBytes("precious"));
  for (const LPCWSTR end : {L"99991231", L"20000102"}) {
    Announce(
        List({Entry("", L"20000101", end).Set(kHashCode, L"..\\..\\victim").Set(kHashCodeForFlash, L"../../victim")}));
    Run(kMini2013, E_FAIL);
  }
  EXPECT_TRUE(FS::IsFileExist(victim));
}

TEST(LogoChoice, TakesTheFirstGroupThatFitsVersionAndMembership) {
  using namespace LogoGroup;
  const DataArray groups = List({
      Group(L"normal", L"0"),
      Group(L"Normal", L"1").Set(kVerMin, L"501").Set(kVerMax, L"502"),
      Group(L"YuvoVip", L"2").Set(kVerMin, L"junk").Set(kVerMax, L"501"),
      DataBag::Create().Set(kVasFlag, L"YuvoVip"),
      Group(L"YuvoVip", L"3"),
      Group(L"Normal", L"4").Set(kVerMin, L"900"),
  });
  const std::tuple<WORD, bool, std::optional<DWORD>> cases[] = {
      {500, false, 4}, {501, false, 1}, {502, false, 1}, {503, false, 4}, {501, true, 2}, {502, true, std::nullopt}};
  for (const auto& [version, isVip, id] : cases) {
    EXPECT_EQ(FindPlaceId(FindLogoGroup(groups, version, isVip), kLoginingTop), id) << version << ' ' << isVip;
  }
}

TEST(LogoChoice, UsesAnEntryFromItsStartDayUntilTheDayBeforeItsEnd) {
  PutInCache("one day");
  const DataArray entries = List({Entry("undated", L"soon"), Entry("one day", L"20300505", L"20300506")});
  EXPECT_FALSE(GetLogoEntry(entries, 42, 20300504));
  EXPECT_FALSE(GetLogoEntry(entries, 43, 20300505));
  EXPECT_EQ(GetLogoEntry(entries, 42, 20300505).Get(kFilePath), Cached("one day"));
  EXPECT_FALSE(GetLogoEntry(entries, 42, 20300506));
  EXPECT_FALSE(FS::IsFileExist(Cached("one day")));
}

TEST(LogoChoice, OffersNoCachedFileAboveTheSizeLimit) {
  const std::string largest(204'800, 'x'), tooLarge(204'801, 'x');
  PutInCache(largest);
  PutInCache(tooLarge);
  const DataBag entry = Entry(largest).Set(kHashCodeForFlash, HashOf(tooLarge)).Set(kFilePathForFlash, L"its own");
  ASSERT_TRUE(GetLogoEntry(List({entry}), 42, 20300505));
  EXPECT_EQ(entry.Get(kFilePath), Cached(largest));
  EXPECT_EQ(entry.Get(kFilePathForFlash), L"its own");
}

}  // namespace
