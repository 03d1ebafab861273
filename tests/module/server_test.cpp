// The built DLL, seen from outside as a host sees it.

#include <com/class_factory.h>
#include <gtest/gtest.h>
#include <sharekit/handle.h>
#include <signdeck/class_ids.h>
#include <signdeck/component.h>
#include <signdeck/ipc_reporter.h>

#include <ocidl.h>

#include "host/core/platform.h"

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

TEST_F(Server, AnAggregatedObjectTakesItsOutersIdentityAndCount) {
  Outer outer;
  ASSERT_EQ(FactoryOf(CLSID_IPCReporter)->CreateInstance(&outer, IID_PPV_ARGS(&outer.inner)), S_OK);
  {
    const CComQIPtr<IComponentLifetime> lifetime(outer.inner);
    EXPECT_EQ(outer.references, 1u);
    EXPECT_TRUE(IsSameObject(lifetime, &outer));
    EXPECT_TRUE(CComQIPtr<IIPCReporter>(lifetime));
  }
  EXPECT_EQ(outer.references, 0u);
  outer.inner.Reset();
  EXPECT_TRUE(CanUnload());
}

}  // namespace
