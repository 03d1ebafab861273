/*
 * Gives the panel's dialogs their services and publishes the pages they open on the process's own
 * web server. ServePage adds a route and returns its address, which a service or the string bundle
 * then keeps until a dialog needs it. The page itself is read and filled in only when a browser
 * asks for it, so the server has to outlive the services that hand out its addresses.
 */
#include "host/client/dialog_services.h"

#include <basekit/url.h>
#include <sharekit/convert.h>
#include <sharekit/file.h>
#include <sharekit/log.h>
#include <sharekit/string_bundle.h>

#include "host/guard/guard_service.h"

namespace host {
namespace {

// There is no newer client to fetch, so accepting the prompt leads to a page that says so.
class UpdateService : public CComObjectRoot<>, public IUpdateService {
 public:
  using Interfaces = InterfaceMap<IUpdateService>;

  explicit UpdateService(CZvStringW page) : m_page(std::move(page)) {}

  STDMETHODIMP OnPromptAccepted() override {
    ZvLog::Write(L"Host", L"update accepted");
    return Util::URL::OpenUrlInIM(m_page) ? S_OK : E_FAIL;
  }

 private:
  CZvStringW m_page;
};

class OperatingAreaService : public CComObjectRoot<>, public IOperatingAreaService {
 public:
  using Interfaces = InterfaceMap<IOperatingAreaService>;

  explicit OperatingAreaService(CZvStringW link) : m_link(std::move(link)) {}

  STDMETHODIMP GetItem(LPCWSTR area, IZvData** item) override {
    // Just one area has a picture; for another name the call fails and leaves the output as it
    // was.
    if (AsView(area) != kLoginingPanelArea) return E_FAIL;
    return DataBag::Create()
        .Set(OperatingAreaItem::kIsPicture, L"1")
        .Set(OperatingAreaItem::kFilePath, L"platformres:Host\\operating_area.png")
        .Set(OperatingAreaItem::kLink, m_link)
        .CopyTo(item);
  }

 private:
  CZvStringW m_link;
};

// Serves a file of the skin's folder "pages", with the request's account number in place of $UIN$.
CZvStringW ServePage(LoopbackServer& site, const CZvStringW& name) {
  // The path is worked out once, and the handler keeps its own copy because it runs long after
  // this function has returned. Reading the file anew for each request lets an edited page show
  // without a restart.
  const CZvStringW file = FS::ConvertToPureFile(L"platformmisc:pages\\" + name + L".html");
  site.Route(Util::Convert::Utf8FromWS(L"/" + name), [file](const HttpRequest& request) -> HttpResponse {
    using namespace Util::Convert;
    const auto page = FS::ReadAll(file);
    if (!page) return {.status = 404};
    // A missing or unreadable number becomes 0, and only the parsed number goes into the page, not
    // the request's text.
    const DWORD uin = StringToDWord(Utf8ToWS(request.Parameter("uin"))).value_or(0);
    ZvLog::Write(L"Host", Format(L"page %s for %lu", Utf8ToWS(request.path), uin));
    return {.body = Utf8FromWS(CFmtString().PropertyDWord(L"UIN", uin).DoFormat(Utf8ToWS(AsChars(*page))))};
  });
  return site.Url(L"/" + name);
}

}  // namespace

void ServeDialogs(Core& core, LoopbackServer& site) {
  core.RegisterService<IPwdGuardService>(CreateComObject<GuardService>());
  core.RegisterService<IUpdateService>(CreateComObject<UpdateService>(ServePage(site, L"update")));
  core.RegisterService<IOperatingAreaService>(CreateComObject<OperatingAreaService>(ServePage(site, L"news")));
  // Only the route is wanted here, so the address is dropped.
  ServePage(site, L"unfreeze_sent");
  // The stored address keeps $UIN$ as a placeholder. Once that is replaced by 10001, say, the
  // handler in ServePage reads uin=10001 and puts the number into the page.
  ZvStringBundle::SetString(L"platform:Yuvoguard_DefreezeUINUrl", ServePage(site, L"unfreeze") + L"?uin=$UIN$");
}

}  // namespace host
