// The kinds of sink on the host's event bus, and the ids of their events.
#pragma once

#include <sharekit/data_bag.h>

namespace SigndeckEvents {
enum class EventIDs : int {
  Signdeck_OpenModal = 1,  // With the mask window under "frame".
  Signdeck_CloseModal = 2,
  Signdeck_CancelModal = 3,
  Signdeck_InputPwdFrame = 4,
  LoginChild_Failed = 6,
  Login_Cancel = 7,
  Signdeck_LoadFlash = 9,
  Login_OPPwdCreate = 10,
  Login_StartLogin = 11,
};
}  // namespace SigndeckEvents

namespace LoginProcessEvent {
// What the client's login needs from the user before it can go on.
enum class PwdGuard : int {
  OnServerVerifyCode = 1,
  OnServerPwdGuard = 3,
  OnServerVerifyFailed = 4,
  OnServerEmkPic = 5,
};
}  // namespace LoginProcessEvent

enum class FaceLoginEvents : int {
  CaptureFace = 0,
  DetectFace = 1,
  UpdateView = 2,
  CheckAccountResult = 3,
};

struct ISigndeckEventSink : IUnknown {
  STDMETHOD(OnLoginProcessEvent)(LoginProcessEvent::PwdGuard id, IZvData* data) = 0;
  STDMETHOD(OnSigndeckEvent)(SigndeckEvents::EventIDs id, IZvData* data) = 0;
};
COM_UUID(ISigndeckEventSink, "a34f6d18-9c05-4e72-b1d9-7e28c6f04210");

struct IFaceLoginEventSink : IUnknown {
  STDMETHOD(OnFaceLoginEventEvent)(FaceLoginEvents id, IZvData* data) = 0;
};
COM_UUID(IFaceLoginEventSink, "a34f6d18-9c05-4e72-b1d9-7e28c6f04211");

struct ILoginStateSink : IUnknown {
  STDMETHOD(OnLoginStart)() = 0;
  STDMETHOD(OnLoginEnd)() = 0;
  STDMETHOD(OnLoginStateNotify)(DWORD state) = 0;
  STDMETHOD(OnLoginStateReport)() = 0;
  STDMETHOD(OnLoginStateExtra)() = 0;
};
COM_UUID(ILoginStateSink, "a34f6d18-9c05-4e72-b1d9-7e28c6f04212");

// The host's receiver of usage reports.
struct IReportExtension : IDispatch {
  STDMETHOD(OnReport)(BSTR reportId) = 0;
  STDMETHOD(OnReportCount)(BSTR counter, DWORD count) = 0;
};
COM_UUID(IReportExtension, "a34f6d18-9c05-4e72-b1d9-7e28c6f04213");

struct IReportItemCollector : IUnknown {
  STDMETHOD(AddItem)(IZvData* item) = 0;
};
COM_UUID(IReportItemCollector, "a34f6d18-9c05-4e72-b1d9-7e28c6f04214");

// An item has an index and one of the two values.
namespace ReportItem {
inline constexpr Key<int> kIndex{L"nIndex"};
inline constexpr Key<bool> kBitValue{L"bBitValue"};
inline constexpr Key<BYTE> kByteValue{L"cByteValue"};
}  // namespace ReportItem

// The host asks these sinks for their items when it puts a report together.
struct IReportFieldSink : IUnknown {
  STDMETHOD(OnCollectBitItems)(IReportItemCollector* collector) = 0;
  STDMETHOD(OnCollectByteItems)(IReportItemCollector* collector) = 0;
};
COM_UUID(IReportFieldSink, "a34f6d18-9c05-4e72-b1d9-7e28c6f04215");

struct IHostCommandSink : IUnknown {
  STDMETHOD(OnHostCommand)(DWORD source, int command, VARIANT argument, VARIANT* result) = 0;
};
COM_UUID(IHostCommandSink, "a34f6d18-9c05-4e72-b1d9-7e28c6f04216");
