/*
 * Reads a package front to back: preamble, header, then an entry and its pixels for each image.
 * One bad part rejects the whole.
 */
#include "host/face/face_request.h"

#include <sharekit/byte_reader.h>
#include <sharekit/convert.h>
#include <visagepak/package_format.h>

namespace host {
namespace {

// A field that is filled to its end has no terminator, so the search stops at the field's size.
CZvStringW ReadField(std::span<const char> field) {
  return Util::Convert::Utf8ToWS({field.data(), strnlen(field.data(), field.size())});
}

}  // namespace

std::optional<FaceRequest> ParseFaceRequest(ByteSpan package) {
  ByteReader reader(package);
  const auto preamble = reader.Read<FacePackagePreamble>();
  const auto header = reader.Read<FacePackageHeader>();
  if (!preamble || !header || preamble->magic != kFacePackageMagic) return std::nullopt;

  FaceRequest request{preamble->type, ReadField(header->account), ReadField(header->installation), {}};
  for (int index = 0; index < preamble->imageCount; ++index) {
    const auto entry = reader.Read<FacePackageEntry>();
    // The cast would make a negative length huge, so one comparison covers both ends.
    const bool fits = entry && static_cast<size_t>(entry->length) <= kMaxFaceImageSize;
    const auto pixels = fits ? reader.Take(entry->length) : std::nullopt;
    if (!pixels) return std::nullopt;
    request.pictures.push_back({*pixels, entry->width, entry->height});
  }
  // An empty account passes here; storing refuses it later.
  if (!reader.Rest().empty() || request.installation.empty()) return std::nullopt;
  return request;
}

}  // namespace host
