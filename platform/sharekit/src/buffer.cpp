#include <sharekit/buffer.h>

#include <com/object.h>
#include <sharekit/secret.h>

namespace {

class Buffer : public CComObjectRoot<ThreadingModel::Free>, public IZvBuffer {
 public:
  using Interfaces = InterfaceMap<IZvBuffer>;

  STDMETHODIMP_(const BYTE*) GetData() override { return m_bytes.data(); }
  STDMETHODIMP_(UINT) GetSize() override { return static_cast<UINT>(m_bytes.size()); }

  STDMETHODIMP Append(const BYTE* data, UINT size) override {
    if (!data && size != 0) return E_POINTER;
    m_bytes.insert(m_bytes.end(), data, data + size);
    return S_OK;
  }

  STDMETHODIMP Clear() override {
    m_bytes = SecretVector<BYTE>();  // Gives the memory back, which wipes it.
    return S_OK;
  }

 private:
  SecretVector<BYTE> m_bytes;
};

}  // namespace

CComPtr<IZvBuffer> Util::Data::CreateZvBuffer() { return CreateComObject<Buffer>(); }
