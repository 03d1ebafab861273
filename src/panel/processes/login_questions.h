// Carries the questions of a login to the user and the answers back: the verification code and the password guard.
// The login of a single panel runs in a hidden process, which has the panel ask; any other asks in its own window.
#pragma once

#include <signdeck/events.h>
#include <signdeck/ipc.h>

// For ISigndeckEventSink::OnLoginProcessEvent. Returns when a verification code has been answered.
void OnLoginQuestion(LoginProcessEvent::PwdGuard id, const DataBag& data);

// For LoginIpc_PwdGuard.
void OnPwdGuardMessage(PwdGuardStep step, LPARAM lParam);

// For Signdeck_InputPwdFrame: the panel puts the question that its login process has published.
void OnPwdGuardRequest();
