// One cut-out face, with what the detector found in it.
#pragma once

#include <sharekit/data_bag.h>
#include <visagepak/visagepak.h>

#include <vector>

struct FaceCaptureRecord {
  // Copies the face out of a CaptureFace or DetectFace event. The record is empty afterwards when the event lacks a
  // value or its image is too long.
  void Load(const DataBag& event);

  std::vector<BYTE> image;
  int width = 0;
  int height = 0;
  FaceData face{};
  EyePositions eyes{};
};
