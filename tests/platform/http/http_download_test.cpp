#include <sharekit/http_download.h>

#include <gmock/gmock.h>
#include <sharekit/file.h>

#include <atomic>
#include <future>

#include "host/web/loopback_server.h"
#include "support/test_clock.h"

namespace {

using host::HttpRequest;
using host::HttpResponse;
using testing::ElementsAre;
using enum CZvHttpDownload::HTTPMETHOD;

class HttpDownload : public testing::Test, public CZvHttpDownloadSink {
 protected:
  HttpDownload() {
    download->SetUIInterface(this);
    server.Route("/hello", [](const HttpRequest&) { return HttpResponse{.body = "hello"}; });
    server.Route("/stall", [this, released = m_release.get_future().share()](const HttpRequest&) {
      ++stalled;
      released.wait();
      return HttpResponse{.body = "late"};
    });
  }
  ~HttpDownload() override { m_release.set_value(); }

  void OnDownloadStart(CZvHttpDownload*) override { events.push_back(L"start"); }
  void OnRedirected(CZvHttpDownload*, const CZvStringW& url) override { events.push_back(url); }
  void OnError(CZvHttpDownload*, HttpResult) override { events.push_back(L"error"); }
  void OnDownloadComplete(CZvHttpDownload*, HttpResult result) override {
    EXPECT_EQ(GetCurrentThreadId(), m_thread);
    results.push_back(result);
    if (destroyWhenComplete) download.reset();
  }

  HttpResult AwaitResult() {
    const size_t before = results.size();
    return PumpUntil([&] { return results.size() > before; }) ? results.back() : HttpResult{~0u};
  }

  void Stall() {
    const int before = stalled;
    download->HttpRequestToBuffer(server.Url(L"/stall"), Get, {});
    ASSERT_TRUE(PumpUntil([&] { return stalled > before; }));
    PumpMessages();
  }

  std::unique_ptr<CZvHttpDownload> download = std::make_unique<CZvHttpDownload>();
  std::vector<HttpResult> results;
  std::vector<CZvStringW> events;
  bool destroyWhenComplete = false;
  std::atomic<int> stalled = 0;
  host::LoopbackServer server;

 private:
  const DWORD m_thread = GetCurrentThreadId();
  std::promise<void> m_release;
};

TEST_F(HttpDownload, PostsItsOwnCopyOfTheBodyWithTheFieldsAsHeaders) {
  server.Route("/echo", [](const HttpRequest& request) {
    return HttpResponse{.body = request.method + request.headers.at("Content-Type") + request.body};
  });
  const std::string body = std::string(100'000, 'x') + '\0' + "end";
  download->AddInfo(L"Content-Type", L"replaced");
  download->AddInfo(L"Content-Type", L"application/octet-stream");
  ASSERT_TRUE(download->HttpRequestToBuffer(server.Url(L"/echo"), Post, AsBytes(std::string(body))));

  ASSERT_EQ(AwaitResult(), HttpResult::Success);
  EXPECT_TRUE(AsChars(download->GetDownloadedBuffer()) == "POSTapplication/octet-stream" + body);
}

TEST_F(HttpDownload, DownloadsIntoAFileThatIsTemporaryUntilItIsMoved) {
  server.Route("/files/*", [](const HttpRequest& request) {
    return HttpResponse{.body = request.path + request.Parameter("a") + request.Parameter("b")};
  });
  download->SetUseUtf8Head(true);
  download->AddInfo(L"b", L"x&y=100% \u00e9");
  ASSERT_TRUE(download->Download(server.Url(L"/files/\u4e2d?a=1")));
  ASSERT_EQ(AwaitResult(), HttpResult::Success);
  ASSERT_TRUE(download->MoveDownloadFile(L"GlobalSysMisc:Kept\\file", false));
  EXPECT_EQ(AsChars(FS::ReadAll(L"GlobalSysMisc:Kept\\file").value()), "/files/\u4e2d1x&y=100% \u00e9");

  ASSERT_TRUE(download->Download(server.Url(L"/files/")));
  ASSERT_EQ(AwaitResult(), HttpResult::Success);
  const CZvStringW temporary = download->GetDownloadedFilePath();
  EXPECT_EQ(AsChars(FS::ReadAll(temporary).value()), "/files/");
  EXPECT_FALSE(download->MoveDownloadFile(L"GlobalSysMisc:Kept\\file", false));
  download.reset();
  EXPECT_FALSE(FS::IsFileExist(temporary));
}

TEST_F(HttpDownload, FollowsARedirectionAndNotifiesWhatTheMaskAsksFor) {
  server.Route("/old", [](const HttpRequest&) { return HttpResponse{.status = 302, .location = "/hello"}; });
  for (const DWORD mask : {HttpEvent::kAll, HttpEvent::kError}) {
    download->SetEventMask(mask);
    download->HttpRequestToBuffer(server.Url(L"/old"), Get, {});
    ASSERT_EQ(AwaitResult(), HttpResult::Success);
    EXPECT_EQ(AsChars(download->GetDownloadedBuffer()), "hello");
  }
  EXPECT_THAT(events, ElementsAre(testing::EndsWith(L"/hello"), L"start"));
}

TEST_F(HttpDownload, ReportsEachFailureOnce) {
  const std::pair<CZvStringW, HttpResult> cases[] = {
      {server.Url(L"/missing"), HttpResult::BadStatus},
      {L"http://127.0.0.1:1/", HttpResult::NetworkError},
      {L"file:///C:/windows/win.ini", HttpResult::BadRequest},
      {L"", HttpResult::BadRequest},
  };
  for (const auto& [url, expected] : cases) {
    download->HttpRequestToBuffer(url, Post, AsBytes("body"));
    EXPECT_EQ(AwaitResult(), expected) << testing::PrintToString(url);
  }
  EXPECT_FALSE(download->Download(L"no address"));
  PumpMessages();
  EXPECT_EQ(results.size(), std::size(cases));
  EXPECT_EQ(events, std::vector<CZvStringW>(std::size(cases), L"error"));
}

TEST_F(HttpDownload, EndsAStalledTransferByTimeOutOrCancellationAndCanBeUsedAgain) {
  TestClock clock;
  Stall();
  EXPECT_FALSE(download->Download(server.Url(L"/hello")));
  clock.Advance(CZvHttpDownload::kTimeout - 1s);
  EXPECT_THAT(results, ElementsAre());
  clock.Advance(CZvHttpDownload::kTimeout);

  Stall();
  download->CancelDownload();
  download->CancelDownload();
  EXPECT_THAT(results, ElementsAre(HttpResult::TimedOut, HttpResult::Cancelled));

  download->Download(server.Url(L"/hello"));
  EXPECT_EQ(AwaitResult(), HttpResult::Success);
}

TEST_F(HttpDownload, MayBeDestroyedWhileItRunsAndInsideItsReport) {
  TestClock clock;
  const auto replace = [&] {
    download = std::make_unique<CZvHttpDownload>();
    download->SetUIInterface(this);
  };
  destroyWhenComplete = true;

  Stall();
  replace();
  Stall();
  clock.Advance(2 * CZvHttpDownload::kTimeout);
  replace();
  download->Download(server.Url(L"/hello"));
  AwaitResult();
  EXPECT_THAT(results, ElementsAre(HttpResult::TimedOut, HttpResult::Success));
}

}  // namespace
