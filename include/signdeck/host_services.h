// The services of the host that the panel looks up with QueryPlatformService. It copes with any of them missing.
#pragma once

#include <sharekit/data_bag.h>

struct IWkElement;
struct IWkFrame;

// Exists while a login is possible.
struct IImCoreService : IUnknown {
  // 0 while the process is neither signing in nor signed in.
  STDMETHOD(QueryState)(DWORD* state) = 0;
};
COM_UUID(IImCoreService, "a34f6d18-9c05-4e72-b1d9-7e28c6f04230");

struct IAppService : IUnknown {
  // For a client that cannot go on. Returns at once; the process ends from its message loop.
  STDMETHOD(EndApplication)() = 0;
};
COM_UUID(IAppService, "a34f6d18-9c05-4e72-b1d9-7e28c6f04231");

struct IPanelHostService : IUnknown {
  // The main frame that is about to raise a login request (its event 1); null once it is closed.
  STDMETHOD(SetLoginFrame)(IWkFrame* frame) = 0;
  // The panel has begun to hand its accounts to login processes.
  STDMETHOD(SetMultiLoginActive)(BOOL active) = 0;
  STDMETHOD(NotifyLoginCancelled)() = 0;
};
COM_UUID(IPanelHostService, "a34f6d18-9c05-4e72-b1d9-7e28c6f04232");

struct ILoginWindow : IUnknown {
  STDMETHOD(ShowLoginWindow)(BOOL show) = 0;
};
COM_UUID(ILoginWindow, "a34f6d18-9c05-4e72-b1d9-7e28c6f04233");

struct ILoginWindowService : IUnknown {
  STDMETHOD(GetLoginWindow)(ILoginWindow** window) = 0;
  STDMETHOD(NotifyPanelExit)() = 0;
};
COM_UUID(ILoginWindowService, "a34f6d18-9c05-4e72-b1d9-7e28c6f04234");

struct IAccountModeService : IUnknown {
  STDMETHOD(SetAccountMode)(DWORD mode) = 0;
};
COM_UUID(IAccountModeService, "a34f6d18-9c05-4e72-b1d9-7e28c6f04235");

struct ITrayIcon : IUnknown {
  // On the screen.
  STDMETHOD(GetRect)(RECT* rect) = 0;
};
COM_UUID(ITrayIcon, "a34f6d18-9c05-4e72-b1d9-7e28c6f04236");

struct ITrayObject : IUnknown {
  STDMETHOD(GetIcon)(ITrayIcon** icon) = 0;
};
COM_UUID(ITrayObject, "a34f6d18-9c05-4e72-b1d9-7e28c6f04237");

struct ITrayService : IUnknown {
  STDMETHOD(GetTrayObject)(ITrayObject** tray) = 0;
};
COM_UUID(ITrayService, "a34f6d18-9c05-4e72-b1d9-7e28c6f04238");

// Has no operations: the panel shows its background picture under a host that offers this service.
struct ILogoConfigService : IUnknown {};
COM_UUID(ILogoConfigService, "a34f6d18-9c05-4e72-b1d9-7e28c6f04239");

// The network-settings element raises this event when the user changes a value.
inline constexpr UINT kNetSettingChanged = 0x10000;

// An option for that element: whether it stands in the settings of a client that has signed in.
inline constexpr Key<bool> kLoginSetting{L"bLoginSetting"};

struct INetSettingService : IUnknown {
  STDMETHOD(CreateSettingElement)(LPCWSTR name, IWkElement* parent, IWkElement** element, IZvData* options) = 0;
  // Stores what an element of this service shows.
  STDMETHOD(ApplySettings)(IWkElement* element) = 0;
};
COM_UUID(INetSettingService, "a34f6d18-9c05-4e72-b1d9-7e28c6f0423c");
