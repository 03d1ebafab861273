// The built DLL, seen from outside as a host sees it.

#include <basekit/data_report.h>
#include <com/class_factory.h>
#include <gtest/gtest.h>
#include <sharekit/handle.h>
#include <signdeck/class_ids.h>
#include <signdeck/component.h>
#include <signdeck/data_report_mgr.h>
#include <signdeck/dialogs.h>
#include <signdeck/face_login.h>
#include <signdeck/ipc_reporter.h>
#include <signdeck/login_logo.h>
#include <signdeck/login_main_frame.h>
#include <signdeck/proxy_validate_mgr.h>
#include <signdeck/sentrel_mgr.h>
#include <signdeck/sentrel_settings.h>
#include <signdeck/signdeck_mgr.h>

#include <ocidl.h>

#include "framework/link_button.h"
#include "host/core/platform.h"
#include "modes/face/camera/renderer_interface.h"
#include "modes/face/delete_frame.h"
#include "module/object_map.h"
#include "panel/multi/multi_panel.h"
#include "panel/settings/setting_panel.h"
#include "panel/single_panel.h"

namespace {

// Counts the references that an aggregated object passes on, and answers with the object's interfaces.
struct Outer : IUnknown {
  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    return iid == __uuidof(IUnknown) ? com::detail::AnswerQuery(this, out) : inner->QueryInterface(iid, out);
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
  STDMETHODIMP_(ULONG) Release() override { return --references; }

  ULONG references = 0;
  CComPtr<IUnknown> inner;
};

class Server : public testing::Test {
 protected:
  HRESULT GetClassObject(REFCLSID clsid, IClassFactory** factory) const {
    return FindExport<decltype(DllGetClassObject)>(dll.Get(), "DllGetClassObject")(clsid, IID_IClassFactory,
                                                                                   reinterpret_cast<void**>(factory));
  }

  CComPtr<IClassFactory> FactoryOf(REFCLSID clsid) const {
    CComPtr<IClassFactory> factory;
    GetClassObject(clsid, &factory);
    return factory;
  }

  bool CanUnload() const { return FindExport<decltype(DllCanUnloadNow)>(dll.Get(), "DllCanUnloadNow")() == S_OK; }

  UniqueModule dll{LoadLibraryW(L"Signdeck.dll")};
  host::Platform platform;
};

TEST_F(Server, HandsOutOneClassObjectForEachClassItKnows) {
  CComPtr<IClassFactory> factory;
  EXPECT_EQ(GetClassObject(kSigndeckModuleId, &factory), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(GetClassObject(CLSID_IPCReporter, nullptr), E_POINTER);
  ASSERT_EQ(GetClassObject(CLSID_IPCReporter, &factory), S_OK);
  EXPECT_EQ(factory, FactoryOf(CLSID_IPCReporter));

  Outer outer;
  CComPtr<IIPCReporter> reporter;
  CComPtr<IStream> stream;
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
  EXPECT_EQ(factory->CreateInstance(&outer, IID_PPV_ARGS(&reporter)), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_PPV_ARGS(&stream)), E_NOINTERFACE);
  factory.Reset();
  EXPECT_TRUE(CanUnload());
}

TEST_F(Server, IsLockedByClassObjectsObjectsAndLocksAndThenUnloads) {
  auto factory = FactoryOf(CLSID_IPCReporter);
  EXPECT_FALSE(CanUnload());

  CComPtr<IIPCReporter> reporter;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_PPV_ARGS(&reporter)), S_OK);
  factory.Reset();
  EXPECT_FALSE(CanUnload());
  reporter.Reset();

  FactoryOf(CLSID_IPCReporter)->LockServer(TRUE);
  EXPECT_FALSE(CanUnload());
  FactoryOf(CLSID_IPCReporter)->LockServer(FALSE);
  EXPECT_TRUE(CanUnload());

  dll.Reset();
  EXPECT_EQ(GetModuleHandleW(L"Signdeck.dll"), nullptr);
}

TEST_F(Server, AnswersDispatchAsAModuleWithoutATypeLibrary) {
  CComPtr<IDispatch> dispatch;
  ASSERT_EQ(FactoryOf(CLSID_IPCReporter)->CreateInstance(nullptr, IID_PPV_ARGS(&dispatch)), S_OK);
  UINT count = 0;
  CComPtr<ITypeInfo> info;
  EXPECT_EQ(dispatch->GetTypeInfoCount(nullptr), E_POINTER);
  EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(dispatch->GetTypeInfo(0, 0, &info), TYPE_E_LIBNOTREGISTERED);
  EXPECT_EQ(CComQIPtr<IProvideClassInfo>(dispatch)->GetClassInfo(&info), TYPE_E_LIBNOTREGISTERED);
}

struct Class {
  const CLSID& id;
  std::vector<IID> interfaces;  // Its own comes first.
};

template <class... Interfaces>
Class Answering(const CLSID& id) {
  return {id, {__uuidof(Interfaces)..., IID_IProvideClassInfo}};
}

template <class Own>
Class Service(const CLSID& id) {
  return Answering<Own, IComponentLifetime, IDispatch>(id);
}

template <class... Own>
Class Window(const CLSID& id) {
  return Answering<Own..., IWkFrame, IWkWin, IWkElement, IDispatch, IWkFrameAux, IWkFrameNotify, IWkMsgHandler,
                   IWkEventSource>(id);
}

// Of two classes that share an id, this is the one that a host gets.
const Class kClasses[] = {
    Service<IProxyValidateMgr>(CLSID_ZvProxyValidateMgr),
    Service<IIPCReporter>(CLSID_IPCReporter),
    Window<ILoginExceptionFrame>(CLSID_OperateLogoFrame),
    Window<ILoginMainFrame, IWkMainFrame>(CLSID_LoginMainFrame),
    Service<ISigndeckMgr>(CLSID_SigndeckMgr),
    Window<ISimpleExceptionFrame>(CLSID_SimpleExceptionFrame),
    Window<IMultiDeleteFrame>(CLSID_MultiDeleteFrame),
    Window<IFaceSigndeck>(CLSID_QRSigndeck),
    Service<INewLoginLogo>(CLSID_NewLoginLogo),
    Answering<IZvDataReportCodecExt>(CLSID_LoginBannerReport),
    Service<ILoginDataReportMgr>(CLSID_LoginDataReportMgr),
    Service<ISentrelMgr>(CLSID_SentrelMgr),
    Service<ISentrelMgrSettingMgr>(CLSID_SentrelMgrSettingMgr),
    Service<ISafeCheckConfigMgr>(CLSID_SafeCheckConfigMgr),
    Window<IMultiSigndeck>(CLSID_MultiSigndeck),
    Window<IDefreezeUINWnd>(CLSID_DefreezeUINWnd),
    Window<IModalMessageBox>(CLSID_ModalMessageBox),
    Service<ILoginValidateCodeFrame2>(CLSID_LoginValidateCodeFrame2),
    Window<ILoginSettingPanel>(CLSID_LoginSettingPanel),
    Window<ISingleSigndeck>(CLSID_SingleSigndeck),
    Window<ILinkBtn, IWkButton>(CLSID_LinkBtn),
    Answering<IFaceVedioRenderer>(CLSID_FaceVedioRenderer),
};

CComPtr<IUnknown> Query(IUnknown* object, REFIID iid) {
  CComPtr<IUnknown> view;
  object->QueryInterface(iid, reinterpret_cast<void**>(&view));
  return view;
}

ULONG CountOf(IUnknown* object) {
  object->AddRef();
  return object->Release();
}

// Every interface leads to every other, shows the same identity and adds to the same count.
void ExpectOneObject(IUnknown* object, IUnknown* identity, std::span<const IID> interfaces) {
  const ULONG before = CountOf(identity);
  for (const IID& from : interfaces) {
    const auto view = Query(object, from);
    ASSERT_TRUE(view);
    EXPECT_EQ(CountOf(identity), before + 1);
    EXPECT_EQ(Query(view, IID_IUnknown).Get(), identity);
    for (const IID& to : interfaces) EXPECT_TRUE(Query(view, to));

    void* refused = view.Get();
    EXPECT_EQ(view->QueryInterface(IID_IStream, &refused), E_NOINTERFACE);
    EXPECT_EQ(refused, nullptr);
  }
  EXPECT_EQ(CountOf(identity), before);
}

TEST_F(Server, EveryClassKeepsComsRulesPlainAndAggregated) {
  for (const ObjectMapEntry& entry : GetObjectMap()) {
    SCOPED_TRACE(testing::PrintToString(entry.className));
    const auto described = std::ranges::find_if(kClasses, [&](const Class& each) { return each.id == entry.clsid; });
    ASSERT_NE(described, std::end(kClasses));

    CComPtr<IUnknown> plain;
    ASSERT_EQ(FactoryOf(entry.clsid)->CreateInstance(nullptr, IID_PPV_ARGS(&plain)), S_OK);
    EXPECT_FALSE(CanUnload());
    ExpectOneObject(plain, plain, described->interfaces);
    EXPECT_EQ(plain.Detach()->Release(), 0u);
    EXPECT_TRUE(CanUnload());

    Outer outer;
    ASSERT_EQ(FactoryOf(entry.clsid)->CreateInstance(&outer, IID_PPV_ARGS(&outer.inner)), S_OK);
    ExpectOneObject(outer.inner, &outer, described->interfaces);
    EXPECT_EQ(outer.inner.Detach()->Release(), 0u);
    EXPECT_EQ(outer.references, 0u);
    EXPECT_TRUE(CanUnload());
  }
}

}  // namespace
