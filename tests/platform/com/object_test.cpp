#include <com/object.h>
#include <gtest/gtest.h>

struct IProbe : IUnknown {};
COM_UUID(IProbe, "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");

namespace {

struct Life {
  HRESULT constructResult = S_OK;
  int finalReleases = 0;
  int destructions = 0;
};

class Probe : public CComObjectRoot<>, public IProbe {
 public:
  using Interfaces = InterfaceMap<IProbe>;

  explicit Probe(Life& life) : m_life(life) {}
  ~Probe() { ++m_life.destructions; }

  HRESULT FinalConstruct() { return m_life.constructResult; }
  void FinalRelease() {
    const CComPtr<IProbe> self = this;
    ++m_life.finalReleases;
  }

 private:
  Life& m_life;
};

TEST(ComGuid, AgreesWithWindows) {
  IID parsed{};
  ASSERT_EQ(IIDFromString(L"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}", &parsed), S_OK);
  EXPECT_TRUE(parsed == __uuidof(IProbe));
}

TEST(ComObject, DiesOnceEvenWhenItIsReferencedOnItsWayOut) {
  Life life;
  auto probe = CreateComObject<Probe>(life);
  EXPECT_EQ(com::g_moduleLocks, 1);
  probe.Reset();
  EXPECT_EQ(life.finalReleases, 1);
  EXPECT_EQ(life.destructions, 1);
  EXPECT_EQ(com::g_moduleLocks, 0);
}

TEST(ComObject, IsDestroyedWhenItsFinalConstructionFails) {
  Life life{.constructResult = E_FAIL};
  EXPECT_FALSE(CreateComObject<Probe>(life));
  EXPECT_EQ(life.destructions, 1);
}

}  // namespace
