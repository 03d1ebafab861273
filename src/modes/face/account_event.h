// Tells the listeners of a window that a saved account is gone, which matters to an account that signs in by face.
#pragma once

#include <signdeck/face_login.h>

#include "framework/controls.h"

inline void FireFaceLoginAccountEvent(IWkElement* target, const CZvStringW& account) {
  RaiseFrameEvent(target, FacePanelEvents::kAccountDeleted, DataBag::Create().Set(FacePanelEvents::kAccount, account));
}
