// The indicator of an enrolment's two steps: first the face, then the account.
#pragma once

#include <wk/frame.h>

#include "modes/face/face_state.h"

void UpdateSchedule(IWkElement* panel, FaceState state);
