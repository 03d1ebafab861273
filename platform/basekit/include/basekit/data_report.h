// Numbered data reports: named counters that a module adds to, and the codec through which it says how they are sent.
// For the window thread only.
#pragma once

#include <basekit/api.h>
#include <sharekit/data_bag.h>

#include <map>

struct IZvDataReportCodecExt : IUnknown {
  // Each field is a tag byte, a length byte and the value with its low byte first.
  STDMETHOD(CodecTLV)(DWORD report, IZvData* values, IZvBuffer** encoded) = 0;
};
COM_UUID(IZvDataReportCodecExt, "5b0c7e52-3a41-4f6d-9d28-61c4e07ab364");

// A codec that only has to name its fields.
class CZvDataReportCodecBase : public IZvDataReportCodecExt {
 public:
  STDMETHODIMP CodecTLV(DWORD report, IZvData* values, IZvBuffer** encoded) override {
    if (!values || !encoded) return E_INVALIDARG;
    m_values = values;
    DescribeFields(report);
    m_values.Reset();
    return CComPtr(std::exchange(m_encoded, {}).GetBuffer()).CopyTo(encoded);
  }

 protected:
  virtual void DescribeFields(DWORD report) = 0;

  // A counter that is missing is 0, and one that has outgrown the field is the largest value that fits.
  void CodeWord(BYTE tag, LPCWSTR key) {
    const auto value = static_cast<WORD>(std::min<DWORD>(m_values.Get(Key<DWORD>{key}), MAXWORD));
    const BYTE field[] = {tag, sizeof value, LOBYTE(value), HIBYTE(value)};
    m_encoded.Append(field);
  }

 private:
  DataBag m_values;
  CZvBuffer m_encoded;
};

namespace Util::DataReport {

// Replaces the report's earlier codec; its counters stay.
BASEKIT_API HRESULT RegisterCodec(DWORD report, UINT fieldCount, IZvDataReportCodecExt* codec);

// Fails for a report without a codec, and for more names than it has fields.
BASEKIT_API HRESULT IncHelper(DWORD report, LPCWSTR key, DWORD amount);

// Encodes the reports that have counted something, which then start afresh.
BASEKIT_API std::map<DWORD, CZvBuffer> TakeReports();

// Lets go of the codecs, so that the DLLs they come from can be unloaded.
BASEKIT_API void ReleaseCodecs();

}  // namespace Util::DataReport
