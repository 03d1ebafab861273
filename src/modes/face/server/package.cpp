#include "modes/face/server/package.h"

#include <sharekit/convert.h>

namespace {

constexpr int kClientId = 190;

size_t PackageCapacity(FaceRequestType type) {
  switch (type) {
    case FaceRequestType::Bind: return 486000;
    case FaceRequestType::Detect: return 162000;
    case FaceRequestType::Unbind: break;
  }
  return 60240;
}

bool FillField(std::span<char> field, std::wstring_view text) {
  const CZvStringA utf8 = Util::Convert::Utf8FromWS(text);
  if (utf8.size() >= field.size()) return false;
  std::ranges::copy(utf8, field.begin());
  return true;
}

}  // namespace

std::optional<FacePackageHeader> MakeFacePackageHeader(std::wstring_view account, REFGUID installation) {
  FacePackageHeader header{};
  FillField(header.installation, Util::Com::GuidToString(installation, /*withBraces=*/false));
  return FillField(header.account, account) ? std::optional(header) : std::nullopt;
}

FacePackage BuildFacePackage(const VisagepakApi& library, FaceRequestType type, const FacePackageHeader& header,
                             std::span<const FaceCaptureRecord> records) {
  if (!library.createPackage) return {};

  std::vector<BYTE> images(records.size() * kMaxFaceImageSize);
  std::vector<int> lengths, widths, heights;
  std::vector<FaceData> faces;
  std::vector<EyePositions> eyes;
  for (auto end = images.begin(); const FaceCaptureRecord& record : records) {
    end = std::ranges::copy(record.image, end).out;
    lengths.push_back(record.image.size());
    widths.push_back(record.width);
    heights.push_back(record.height);
    faces.push_back(record.face);
    eyes.push_back(record.eyes);
  }

  std::vector<BYTE> bytes(PackageCapacity(type));
  int length = 0;
  library.createPackage(images.data(), lengths.data(), widths.data(), heights.data(), faces.data(), eyes.data(),
                        records.size(), kClientId, header, type, bytes.data(), &length);
  if (std::cmp_greater(length, bytes.size())) return {.overlong = true};
  bytes.resize(std::max(length, 0));
  return {.bytes = std::move(bytes)};
}
