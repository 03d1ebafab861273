#include <com/object.h>
#include <sharekit/data.h>

#include <vector>

namespace {

class Array : public CComObjectRoot<ThreadingModel::Free>, public IZvArray {
 public:
  using Interfaces = InterfaceMap<IZvArray>;

  STDMETHODIMP_(UINT) GetCount() override { return static_cast<UINT>(m_elements.size()); }

  STDMETHODIMP GetAt(UINT index, IZvData** bag) override { return GetInterfaceAt(index, IID_PPV_ARGS(bag)); }

  STDMETHODIMP GetInterfaceAt(UINT index, REFIID iid, void** element) override {
    return index < m_elements.size() ? m_elements[index]->QueryInterface(iid, element) : E_INVALIDARG;
  }

  STDMETHODIMP InsertAt(UINT index, IUnknown* element) override {
    if (index > m_elements.size() || !element) return E_INVALIDARG;
    m_elements.emplace(m_elements.begin() + index, element);
    return S_OK;
  }

  STDMETHODIMP RemoveAt(UINT index) override {
    if (index >= m_elements.size()) return E_INVALIDARG;
    m_elements.erase(m_elements.begin() + index);
    return S_OK;
  }

 private:
  std::vector<CComPtr<IUnknown>> m_elements;
};

}  // namespace

CComPtr<IZvArray> Util::Data::CreateZvArray() { return CreateComObject<Array>(); }
