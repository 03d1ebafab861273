// The events that the module fires on the host's bus.
#pragma once

#include <sharekit/named_event.h>
#include <signdeck/events.h>

inline void FireSigndeckEvent(SigndeckEvents::EventIDs id, IZvData* data = nullptr) {
  FireEvent(&ISigndeckEventSink::OnSigndeckEvent, L"OnSigndeckEvent", id, data);
}

inline void FireLoginProcessEvent(LoginProcessEvent::PwdGuard id, IZvData* data = nullptr) {
  FireEvent(&ISigndeckEventSink::OnLoginProcessEvent, L"OnLoginProcessEvent", id, data);
}

inline void FireFaceLoginEvent(FaceLoginEvents id, IZvData* data = nullptr) {
  FireEvent(&IFaceLoginEventSink::OnFaceLoginEventEvent, L"OnFaceLoginEventEvent", id, data);
}

// Goes straight to the host's report extensions; the id is a hexadecimal number or a GUID, as text.
inline void FireReport(std::wstring_view reportId) {
  FireEvent(&IReportExtension::OnReport, L"OnReport", CZvBSTR(reportId).Get());
}
