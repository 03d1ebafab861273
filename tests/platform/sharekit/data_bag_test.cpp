#include <gmock/gmock.h>
#include <sharekit/data_bag.h>

#include "support/mutations.h"

namespace {

using testing::ElementsAre;

enum class Colour : int { Ultraviolet = -3 };

constexpr Key<bool> kFlag{L"flag"};
constexpr Key<BYTE> kByte{L"byte"};
constexpr Key<WORD> kWord{L"word"};
constexpr Key<DWORD> kNumber{L"number"};
constexpr Key<Colour> kColour{L"colour"};
constexpr Key<GUID> kGuid{L"guid"};
constexpr Key<CZvStringW> kText{L"text"};
constexpr Key<CZvBuffer> kBytes{L"bytes"};
constexpr Key<DataBag> kChild{L"child"};
constexpr Key<DataArray> kList{L"list"};
constexpr Key<CComPtr<IZvBuffer>> kObject{L"object"};

DataBag Numbered(DWORD number) { return DataBag::Create().Set(kNumber, number); }

DataBag OneOfEach() {
  return Numbered(0xFFFFFFF0)
      .Set(kFlag, true)
      .Set(kByte, 200)
      .Set(kWord, 60000)
      .Set(kColour, Colour::Ultraviolet)
      .Set(kGuid, __uuidof(IZvData))
      .Set(kText, L"gr\u00fc\u00df")
      .Set(kBytes, CZvBuffer(AsBytes("abc")))
      .Set(kChild, Numbered(1))
      .Set(kList, DataArray::Create().Append(Numbered(2)).Append(Numbered(3)))
      .Set(kObject, Util::Data::CreateZvBuffer());
}

TEST(DataBag, ComesBackFromItsBytesWithoutItsInterfaces) {
  const DataBag bag = DataBag::FromBuffer(OneOfEach().ToBuffer());
  EXPECT_THAT(bag.Keys(), ElementsAre(L"number", L"flag", L"byte", L"word", L"colour", L"guid", L"text", L"bytes",
                                      L"child", L"list"));
  EXPECT_EQ(bag.Get(kNumber), 0xFFFFFFF0);
  EXPECT_TRUE(bag.Get(kFlag));
  EXPECT_EQ(bag.Get(kByte), 200);
  EXPECT_EQ(bag.Get(kWord), 60000);
  EXPECT_EQ(bag.Get(kColour), Colour::Ultraviolet);
  EXPECT_TRUE(bag.Get(kGuid) == __uuidof(IZvData));
  EXPECT_EQ(bag.Get(kText), L"gr\u00fc\u00df");
  EXPECT_EQ(AsChars(bag.Get(kBytes)), "abc");
  EXPECT_EQ(bag.Get(kChild).Get(kNumber), 1u);
  EXPECT_EQ(bag.Get(kList).At(1).Get(kNumber), 3u);
}

TEST(DataBag, HidesAValueFromAKeyOfAnotherType) {
  const DataBag bag = Numbered(7);
  constexpr Key<int> kSigned{L"number"};
  EXPECT_EQ(bag.Get(kSigned, -1), -1);
  bag.Remove(kSigned);
  EXPECT_EQ(bag.Find(kNumber), 7u);
  bag.Remove(kNumber);
  EXPECT_EQ(bag.Find(kNumber), std::nullopt);
}

TEST(DataBag, SharesNothingWithItsClone) {
  const DataBag bag = OneOfEach();
  const DataBag clone = bag.Clone();
  bag.Get(kChild).Set(kNumber, 9);
  bag.Get(kList).At(0).Set(kNumber, 9);
  EXPECT_EQ(clone.ToBuffer(), OneOfEach().ToBuffer());
}

TEST(DataBag, StaysAsItWasWhenItsBytesAreCutShort) {
  const CZvBuffer whole = OneOfEach().ToBuffer();
  const DataBag bag = Numbered(7);
  for (size_t size = 0; size < whole.GetSize(); ++size) {
    EXPECT_TRUE(FAILED(bag->LoadFromBuffer(CZvBuffer(whole.Bytes().first(size)).GetBuffer()))) << size;
  }
  EXPECT_EQ(bag.ToBuffer(), Numbered(7).ToBuffer());
}

TEST(DataBag, SurvivesDamagedBytes) {
  ForEachMutation(OneOfEach().ToBuffer(), 500, [](ByteSpan bytes) {
    const DataBag bag = DataBag::FromBuffer(CZvBuffer(bytes));
    EXPECT_EQ(bag.ToBuffer().GetSize(), bag ? bytes.size() : 0);
  });
}

TEST(DataBag, RefusesEndlessNesting) {
  const DataBag loop = DataBag::Create();
  loop.Set(kChild, loop);
  EXPECT_TRUE(loop.ToBuffer().IsEmpty());
  loop.Remove(kChild);

  const CZvBuffer oneLevel = DataBag::Create().Set(kChild, DataBag::Create()).ToBuffer();
  const ByteSpan magic = oneLevel.Bytes().first(4);
  const ByteSpan emptyBag = oneLevel.Bytes().last(4);
  CZvBuffer deep(magic);
  for (int level = 0; level < 50000; ++level) deep.Append(oneLevel.Bytes().subspan(4, oneLevel.GetSize() - 8));
  deep.Append(emptyBag);
  EXPECT_FALSE(DataBag::FromBuffer(deep));
}

TEST(DataBag, IsFoundByItsAddressOnlyWhileItLives) {
  DataBag bag = DataBag::Create();
  const auto address = reinterpret_cast<UINT_PTR>(static_cast<IZvData*>(bag));
  EXPECT_TRUE(Util::Data::FindLiveZvData(address));
  EXPECT_FALSE(Util::Data::FindLiveZvData(address + 4));
  bag.Reset();
  EXPECT_FALSE(Util::Data::FindLiveZvData(address));
}

}  // namespace
