// Frame messages: input and life-cycle notices. A message starts at its sender and climbs to the top-level frame. At
// each element it visits the sinks' OnFrameNotify, the outer object's OnFrameMessage and the sinks' OnFrameNotified,
// until someone marks it handled. Input that nobody handled then has its normal effect on the control.
#pragma once

#include <com/guid.h>
#include <pixkit/pixkit.h>

#include <cstddef>

struct IWkElement;

enum class WkMessage : UINT {
  MouseMove = 101,
  MouseEnter = 102,
  MouseLeave = 103,
  MouseDown = 105,
  MouseUp = 106,
  Click = 109,    // the left button went down and up on the sender, and the window was not dragged
  KeyDown = 203,  // code: the virtual key
  // canvas: the target, with its origin at the sender's corner. Does not climb. Handling it replaces the sender's own
  // drawing; its children are still drawn.
  Paint = 901,
  CloseRequest = 906,        // the sender's own default handler closes it
  SysCommand = 930,          // code: SC_CLOSE and its like
  Escape = 1102,             // nothing took the Escape key; a main window's default handler requests its close
  VisibilityChanged = 1108,  // hidden
  EditCut = 0x517,           // an edit is about to lose its selection to the Cut command
  EditClear = 0x518,         // or to the Delete command
  WindowMessage = 1500,      // code, wParam and lParam of any message to the top-level frame's window
};

struct tagBaseArg {
  WkMessage id{};
  POINT point{};  // of the pointer, relative to the sender
  BOOL shift = FALSE;
  union {
    UINT code = 0;
    BOOL hidden;
    PixCanvas* canvas;
  };
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};
static_assert(offsetof(tagBaseArg, code) == 16 && offsetof(tagBaseArg, wParam) == 20);

// In all three calls `handled` and `result` are never null; a handled window message answers Windows with `result`.
struct IWkMsgHandler : IUnknown {
  STDMETHOD(OnFrameMessage)(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) = 0;
};
COM_UUID(IWkMsgHandler, "461e97b3-8394-4fd2-a9ad-6de44e106bcd");

struct IWkFrameNotifySink : IUnknown {
  STDMETHOD(OnFrameNotify)(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) = 0;
  STDMETHOD(OnFrameNotified)(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) = 0;
};
COM_UUID(IWkFrameNotifySink, "d5c66c02-1be9-408b-b8cc-d629570e6ec8");

struct IWkFrameNotify : IUnknown {
  // Adding a sink twice has no effect. It is held until it is removed or the element is closed.
  STDMETHOD(AddSink)(IWkFrameNotifySink* sink) = 0;
  STDMETHOD(RemoveSink)(IWkFrameNotifySink* sink) = 0;
};
COM_UUID(IWkFrameNotify, "05ca52f2-fcfd-4286-a20e-c2bee83428e3");
