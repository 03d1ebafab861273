// The class ids of Signdeck.dll, for DllGetClassObject.
#pragma once

#include <com/guid.h>

inline constexpr CLSID CLSID_ZvProxyValidateMgr = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5101");
inline constexpr CLSID CLSID_IPCReporter = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5102");
inline constexpr CLSID CLSID_LoginExceptionFrame = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5103");
inline constexpr CLSID CLSID_LoginMainFrame = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5105");
inline constexpr CLSID CLSID_SigndeckMgr = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5106");
inline constexpr CLSID CLSID_SimpleExceptionFrame = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5107");
inline constexpr CLSID CLSID_MultiDeleteFrame = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5108");
inline constexpr CLSID CLSID_FaceSigndeck = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5109");
inline constexpr CLSID CLSID_NewLoginLogo = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c510a");
inline constexpr CLSID CLSID_LoginBannerReport = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c510b");
inline constexpr CLSID CLSID_LoginDataReportMgr = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c510c");
inline constexpr CLSID CLSID_SentrelMgr = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c510d");
inline constexpr CLSID CLSID_SentrelMgrSettingMgr = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c510e");
inline constexpr CLSID CLSID_SafeCheckConfigMgr = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c510f");
inline constexpr CLSID CLSID_MultiSigndeck = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5110");
inline constexpr CLSID CLSID_DefreezeUINWnd = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5111");
inline constexpr CLSID CLSID_ModalMessageBox = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5112");
inline constexpr CLSID CLSID_LoginValidateCodeFrame2 = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5113");
inline constexpr CLSID CLSID_LoginSettingPanel = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5114");
inline constexpr CLSID CLSID_SingleSigndeck = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5116");
inline constexpr CLSID CLSID_LinkBtn = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5117");
inline constexpr CLSID CLSID_FaceVedioRenderer = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5118");

// These two share an id with a class that stands earlier in the object map, so only the DLL itself can create them.
inline constexpr CLSID CLSID_OperateLogoFrame = CLSID_LoginExceptionFrame;
inline constexpr CLSID CLSID_QRSigndeck = CLSID_FaceSigndeck;

// The module's application id, and the id that its type library would have.
inline constexpr GUID kSigndeckModuleId = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5100");
